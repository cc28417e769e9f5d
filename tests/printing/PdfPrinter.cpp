/*
 * Prints into a PDF file in a temporary folder and reads the result back with the pdftotext and
 * pdftoppm command-line tools. The constructor opens the document, pages are drawn between
 * StartPage and EndPage, and End must come before the file is read.
 */
#include "PdfPrinter.h"

#include "platform/win/gdi/Printing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace
{
// Returns the command's standard output; a pipe that cannot be opened gives an empty string.
std::string Run(const std::string& command)
{
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    pclose(pipe);
    return out;
}
} // namespace

PdfPrinter::PdfPrinter(bool landscape) : file_(folder_.Path() + "/printout.pdf")
{
    DEVMODE mode;
    DefaultDevMode(&mode);
    std::strncpy(mode.dmOutputFile, file_.c_str(), MAX_PATH - 1);
    mode.dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    // Without this flag the orientation set above would not count as given.
    mode.dmFields |= DM_ORIENTATION;
    EXPECT_TRUE(dc_.CreateDC(nullptr, nullptr, nullptr, &mode));
    EXPECT_GT(dc_.StartDoc("printout"), 0);
}

PdfPrinter::~PdfPrinter()
{
    End();
}

void PdfPrinter::StartPage()
{
    dc_.StartPage();
}

void PdfPrinter::EndPage()
{
    dc_.EndPage();
}

void PdfPrinter::End()
{
    // Tests call End to read the file and the destructor calls it again, so the document must end
    // only once.
    if (ended_) return;
    ended_ = true;
    dc_.EndDoc();
}

std::vector<std::string> PdfPrinter::PageTexts() const
{
    return PdfPageTexts(file_);
}

QImage PdfPrinter::Render(int page, int dpi) const
{
    return RenderPdfPage(file_, page, dpi);
}

std::vector<std::string> PdfPageTexts(const std::string& file)
{
    // pdftotext ends every page with a form feed.
    const std::string text = Run("pdftotext -layout '" + file + "' - 2>/dev/null");
    // "a\fb\f" gives "a" and "b"; empty output gives no pages.
    std::vector<std::string> pages;
    std::string::size_type start = 0;
    for (std::string::size_type feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
        pages.push_back(text.substr(start, feed - start));
    return pages;
}

QImage RenderPdfPage(const std::string& file, int page, int dpi)
{
    const std::string prefix = file + "-render";
    const std::string number = std::to_string(page);
    Run("pdftoppm -png -singlefile -r " + std::to_string(dpi) + " -f " + number + " -l " + number + " '" +
        file + "' '" + prefix + "'");
    // The image is loaded here, so the file can be deleted next; if rendering failed, the image is
    // null.
    QImage image(QString::fromStdString(prefix + ".png"));
    std::remove((prefix + ".png").c_str());
    return image;
}
