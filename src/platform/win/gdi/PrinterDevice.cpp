/*
 * Runs a print document page by page, either on a QPrinter or into a preview image. The calls go
 * StartDoc, then StartPage and EndPage for each page, then EndDoc or AbortDoc; docOpen_ and
 * pageOpen_ refuse calls that come out of order. For printing, one painter stays open across the
 * pages, while a preview gets a new image and painter for each. Both take their measures from the
 * same QPrinter page layout, so a preview reports the sizes of the real page.
 */
#include "platform/win/gdi/PrinterDevice.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <cmath>

namespace
{
// The test printer: 600 dots per inch on A4 with 5 mm that it cannot print on at each edge.
constexpr int printerResolution = 600;
constexpr double unprintableMillimetres = 5.0;
} // namespace

PrinterDevice::PrinterDevice(const PrinterSetup& setup) : PrinterDevice(setup, false, 1.0) {}

// Configure reads setup_ and preview_, so it runs after the members are initialised.
PrinterDevice::PrinterDevice(const PrinterSetup& setup, bool preview, double scale)
    : setup_(setup), preview_(preview), scale_(scale), printer_(QPrinter::HighResolution)
{
    Configure();
}

std::unique_ptr<PrinterDevice> PrinterDevice::ForPreview(const PrinterSetup& setup, double scale)
{
    // A scale of zero or less falls back to 0.2.
    return std::unique_ptr<PrinterDevice>(new PrinterDevice(setup, true, scale > 0 ? scale : 0.2));
}

PrinterDevice::~PrinterDevice()
{
    // Members are destroyed in reverse order, so previewPage_ would go before painter_; ending the
    // painter here keeps it from outliving the image it draws on.
    if (painter_) painter_->end();
}

void PrinterDevice::Configure()
{
    // A preview needs the printer for its layout alone and never paints on it, so it gets no
    // output file.
    if (preview_ || !setup_.outputFile.empty()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        if (!preview_) printer_.setOutputFileName(QString::fromStdString(setup_.outputFile));
    } else {
        printer_.setOutputFormat(QPrinter::NativeFormat);
        if (!setup_.printerName.empty()) printer_.setPrinterName(QString::fromStdString(setup_.printerName));
    }
    printer_.setResolution(printerResolution);
    printer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                       setup_.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                       QMarginsF(unprintableMillimetres, unprintableMillimetres,
                                                 unprintableMillimetres, unprintableMillimetres),
                                       QPageLayout::Millimeter));
    // One copy is set, whatever setup_.copies holds.
    printer_.setCopyCount(1);
}

QSize PrinterDevice::Resolution() const
{
    return QSize(printerResolution, printerResolution);
}

QSize PrinterDevice::PrintableSize() const
{
    return printer_.pageLayout().paintRectPixels(printerResolution).size();
}

QSize PrinterDevice::PaperSize() const
{
    return printer_.pageLayout().fullRectPixels(printerResolution).size();
}

QPoint PrinterDevice::PrintableOffset() const
{
    return printer_.pageLayout().paintRectPixels(printerResolution).topLeft();
}

bool PrinterDevice::StartDoc(const std::string& name)
{
    if (docOpen_) return false;
    printer_.setDocName(QString::fromStdString(name));
    docOpen_ = true;
    pages_ = 0;
    return true;
}

// The paper size is scaled and rounded, with at least one pixel each way: a sheet 5000 pixels wide
// at scale 0.2 gives an image 1000 wide. The image covers the whole sheet, unprintable edges
// included.
void PrinterDevice::OpenPreviewPage()
{
    const QSize paper = PaperSize();
    previewPage_ = QImage(std::max(1, static_cast<int>(std::lround(paper.width() * scale_))),
                          std::max(1, static_cast<int>(std::lround(paper.height() * scale_))),
                          QImage::Format_ARGB32_Premultiplied);
    previewPage_.fill(Qt::white);
    painter_ = std::make_unique<QPainter>(&previewPage_);
    painter_->setRenderHint(QPainter::TextAntialiasing);
}

QTransform PrinterDevice::BaseTransform() const
{
    // A QPrinter already has its origin at the corner of the printable area, so no shift is
    // needed.
    if (!preview_) return QTransform();
    const QPoint offset = PrintableOffset();
    // Points are moved by the offset first and then scaled: with an offset of 118 and scale 0.2,
    // device x = 0 lands at 23.6. The scale has to stay the same while a page is open, as the
    // image was sized with it.
    return QTransform::fromScale(scale_, scale_).translate(offset.x(), offset.y());
}

bool PrinterDevice::StartPage()
{
    if (!docOpen_ || pageOpen_) return false;
    if (preview_) {
        OpenPreviewPage();
    } else if (!painter_) {
        // Beginning the painter opens the first sheet by itself; newPage is called for later pages
        // only. On failure the painter is dropped, so that another StartPage tries to begin again.
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(&printer_)) {
            painter_.reset();
            return false;
        }
    } else if (!printer_.newPage()) {
        return false;
    }
    pageOpen_ = true;
    ++pages_;
    return true;
}

bool PrinterDevice::EndPage()
{
    if (!pageOpen_) return false;
    // When printing, the sheet is not ejected here: the next StartPage does that, so the last page
    // is not followed by a blank one.
    pageOpen_ = false;
    if (preview_) {
        painter_->end();
        painter_.reset();
    }
    return true;
}

bool PrinterDevice::EndDoc()
{
    if (!docOpen_) return false;
    // A page still open is closed first.
    if (pageOpen_) EndPage();
    docOpen_ = false;
    // The painter is null for a preview, whose last page has ended, and for a document without
    // pages; both count as success.
    if (painter_) {
        const bool ended = painter_->end();
        painter_.reset();
        return ended;
    }
    return true;
}

bool PrinterDevice::AbortDoc()
{
    if (!docOpen_) return false;
    pageOpen_ = false;
    docOpen_ = false;
    // The abort comes while the painter is still active on the printer, before end() could
    // complete the job normally.
    if (!preview_) printer_.abort();
    if (painter_) painter_->end();
    painter_.reset();
    return true;
}

// Replaces the settings between pages or documents.
bool PrinterDevice::Reset(const PrinterSetup& setup)
{
    if (pageOpen_) return false;
    const std::string file = setup_.outputFile;
    setup_ = setup;
    // The document under way keeps its file.
    if (docOpen_) setup_.outputFile = file;
    // While a document is being printed only the orientation reaches the printer. A preview can be
    // configured afresh, because no painter is active on its printer.
    if (docOpen_ && !preview_) {
        printer_.setPageOrientation(setup_.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        return true;
    }
    Configure();
    return true;
}

QPaintDevice* PrinterDevice::Page()
{
    if (!pageOpen_) return nullptr;
    if (preview_) return &previewPage_;
    return &printer_;
}

QPainter* PrinterDevice::Painter()
{
    return pageOpen_ ? painter_.get() : nullptr;
}
