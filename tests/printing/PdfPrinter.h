#pragma once

#include "TempFolder.h"
#include "platform/mfc/CDC.h"

#include <QImage>

#include <string>
#include <vector>

// A printer context that writes a PDF file in a temporary folder, and what the file holds once the
// document is ended: the text of each page and the rendering of a page.
class PdfPrinter
{
public:
    explicit PdfPrinter(bool landscape = false);
    ~PdfPrinter();
    PdfPrinter(const PdfPrinter&) = delete;
    PdfPrinter& operator=(const PdfPrinter&) = delete;

    CDC* Dc() { return &dc_; }
    const std::string& File() const { return file_; }
    void StartPage();
    void EndPage();
    // Ends the document; the file is complete after it.
    void End();

    // The text of every page, in order (pdftotext's layout mode).
    std::vector<std::string> PageTexts() const;
    // One page rendered at that resolution.
    QImage Render(int page, int dpi) const;

private:
    TempFolder folder_;
    std::string file_;
    CDC dc_;
    bool ended_ = false;
};

// A file's page texts and renderings, wherever it came from.
std::vector<std::string> PdfPageTexts(const std::string& file);
QImage RenderPdfPage(const std::string& file, int page, int dpi);
