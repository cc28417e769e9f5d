#pragma once

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTransform>

#include <memory>
#include <string>
#include <vector>

// What a print run was set up with: the print dialog's choices, or the defaults.
struct PrinterSetup {
    // Where the document goes: a PDF file, or when there is none the system printer of that name (the
    // default printer for an empty name).
    std::string outputFile;
    std::string printerName;
    bool landscape = false;
    int copies = 1;
};

// The device under a printer context: a PDF printer, or a preview that draws each page into an image
// at a smaller scale while it reports the printer's own measures. The painter is open from the first
// page to the end of the document.
class PrinterDevice
{
public:
    explicit PrinterDevice(const PrinterSetup& setup);
    // A preview with `scale` image pixels per printer pixel.
    static std::unique_ptr<PrinterDevice> ForPreview(const PrinterSetup& setup, double scale);
    ~PrinterDevice();
    PrinterDevice(const PrinterDevice&) = delete;
    PrinterDevice& operator=(const PrinterDevice&) = delete;

    const PrinterSetup& Setup() const { return setup_; }
    bool IsPreview() const { return preview_; }
    // Preview: image pixels per printer pixel of the pages that follow.
    void SetPreviewScale(double scale) { scale_ = scale; }
    QSize Resolution() const;
    // The printable area in device pixels; device (0, 0) is its top-left corner.
    QSize PrintableSize() const;
    // The whole sheet, and where the printable area starts on it, in device pixels.
    QSize PaperSize() const;
    QPoint PrintableOffset() const;

    bool StartDoc(const std::string& name);
    bool StartPage();
    bool EndPage();
    bool EndDoc();
    bool AbortDoc();
    // New settings between pages (orientation); fails while a page is open.
    bool Reset(const PrinterSetup& setup);
    // The page being drawn and its painter; null outside a page.
    QPaintDevice* Page();
    QPainter* Painter();
    // Where device (0, 0) lies on the page the painter draws: the preview's scale.
    QTransform BaseTransform() const;
    int PagesStarted() const { return pages_; }
    // Preview: the last page drawn.
    const QImage* PreviewPage() const { return previewPage_.isNull() ? nullptr : &previewPage_; }

private:
    PrinterDevice(const PrinterSetup& setup, bool preview, double scale);
    void Configure();
    void OpenPreviewPage();

    PrinterSetup setup_;
    bool preview_ = false;
    double scale_ = 1.0;
    QPrinter printer_;
    std::unique_ptr<QPainter> painter_;
    QImage previewPage_;
    bool docOpen_ = false;
    bool pageOpen_ = false;
    int pages_ = 0;
};
