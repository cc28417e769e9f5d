/*
 * Settles printer settings and drives printer contexts through a document. PrintDlg fills a device
 * mode held in global memory, from defaults, from the installed answerer or from Qt's dialog, and
 * CreateDC reduces such a mode to a PrinterSetup and registers a PrinterDevice for it in the
 * DeviceContextTable. The document and page calls look that context up by handle and hand the work
 * to its device, turning the result into 1 or -1. Preview contexts take the same path but keep a
 * page image that can be drawn on another context.
 */
#include "platform/win/gdi/Printing.h"

#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/PrinterDevice.h"
#include "platform/win/windows/WindowLayer.h"
#include "platform/win/windows/WindowTable.h"

#include <QImage>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{
// Function-local storage, so the answerer exists from first use whatever the order of static
// initialisation. The reference lets SetPrintDialogAnswerer replace it in place.
PrintDialogAnswerer& Answerer()
{
    static PrintDialogAnswerer answerer;
    return answerer;
}

// Null for an unknown handle, for a context of another kind and for one without a device, so
// callers may use context->printer after a single null check.
DeviceContext* FindPrinter(HDC dc)
{
    DeviceContext* context = DeviceContextTable::Instance().Find(dc);
    return context && context->kind == DeviceContext::Kind::Printer && context->printer ? context : nullptr;
}

// Cuts the name to size - 1 bytes and zeroes the rest, so the field is always terminated: a
// 40-byte name in the 32-byte device name keeps 31 bytes. The size must be at least 1, as size - 1
// is unsigned and would wrap.
void CopyName(char* target, std::size_t size, const std::string& name)
{
    std::memset(target, 0, size);
    std::memcpy(target, name.data(), std::min(name.size(), size - 1));
}

// Copies what it needs into strings, so the setup does not depend on the mode's memory afterwards.
// A null mode gives a default-constructed setup.
PrinterSetup SetupOf(const DEVMODE* mode)
{
    PrinterSetup setup;
    if (!mode) return setup;
    // The orientation and copies count as set: programs write them without touching the field mask.
    setup.landscape = mode->dmOrientation == DMORIENT_LANDSCAPE;
    // Zero or negative counts, as in a zeroed mode, become one copy.
    setup.copies = std::max<short>(1, mode->dmCopies);
    // strnlen stops at the field's size, because a caller may have filled the array without
    // leaving a terminator.
    setup.outputFile.assign(mode->dmOutputFile, strnlen(mode->dmOutputFile, MAX_PATH));
    setup.printerName.assign(mode->dmDeviceName, strnlen(mode->dmDeviceName, CCHDEVICENAME));
    return setup;
}

// The person's choice in Qt's print dialog.
bool AskPerson(PRINTDLG& request, DEVMODE& mode)
{
    WindowLayer::Ensure();
    QPrinter printer;
    const PrinterSetup setup = SetupOf(&mode);
    if (!setup.printerName.empty()) printer.setPrinterName(QString::fromStdString(setup.printerName));
    printer.setPageOrientation(setup.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCopyCount(setup.copies);
    // A page range counts only when the limits make sense: 1 to 10 is passed on, while a zeroed
    // request (0 to 0) leaves Qt's own range alone.
    if (request.nMaxPage >= request.nMinPage && request.nMinPage > 0) {
        printer.setFromTo(request.nFromPage, request.nToPage);
    }
    // The dialog is parented to the owner's top-level window; an unknown owner or one without a
    // widget leaves it unparented.
    WindowRecord* owner = WindowTable::Instance().Find(request.hwndOwner);
    QPrintDialog dialog(&printer, owner && owner->widget ? owner->widget->window() : nullptr);
    if (request.nMaxPage >= request.nMinPage && request.nMinPage > 0)
        dialog.setMinMax(request.nMinPage, request.nMaxPage);
    if (request.Flags & PD_NOPAGENUMS) dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    // Nothing has been written to the request or the mode yet, so cancelling leaves both as they
    // were.
    if (dialog.exec() != QDialog::Accepted) return false;
    mode.dmOrientation =
        printer.pageLayout().orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    mode.dmCopies = static_cast<short>(std::max(1, printer.copyCount()));
    CopyName(mode.dmDeviceName, sizeof mode.dmDeviceName, printer.printerName().toStdString());
    CopyName(mode.dmOutputFile, sizeof mode.dmOutputFile, printer.outputFileName().toStdString());
    // The page numbers are written back only if a range was picked; otherwise the request keeps
    // the ones it came with.
    if (printer.printRange() == QPrinter::PageRange) {
        request.Flags |= PD_PAGENUMS;
        request.nFromPage = static_cast<WORD>(printer.fromPage());
        request.nToPage = static_cast<WORD>(printer.toPage());
    }
    return true;
}
} // namespace

// Zeroing first leaves the output file empty, so the mode names the system's default printer
// rather than a PDF file.
void DefaultDevMode(DEVMODE* mode)
{
    if (!mode) return;
    *mode = DEVMODE{};
    mode->dmSize = sizeof(DEVMODE);
    mode->dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
    mode->dmOrientation = DMORIENT_PORTRAIT;
    mode->dmPaperSize = DMPAPER_A4;
    mode->dmCopies = 1;
    CopyName(mode->dmDeviceName, sizeof mode->dmDeviceName, QPrinterInfo::defaultPrinterName().toStdString());
}

BOOL PrintDlg(PRINTDLG* request)
{
    // The structure size is checked before any other field is read, so callers must set
    // lStructSize.
    if (!request || request->lStructSize != sizeof(PRINTDLG)) return FALSE;
    // The new block stays in the request even if the dialog is cancelled, because nothing here
    // frees it.
    if (!request->hDevMode) {
        request->hDevMode = GlobalAlloc(GHND, sizeof(DEVMODE));
        DefaultDevMode(static_cast<DEVMODE*>(GlobalLock(request->hDevMode)));
        GlobalUnlock(request->hDevMode);
    }
    // The mode stays locked while the answerer or dialog writes to it and CreateDC reads it; the
    // unlock below is reached on both outcomes.
    auto* mode = static_cast<DEVMODE*>(GlobalLock(request->hDevMode));
    if (!mode) return FALSE;
    bool chosen = true;
    if (!(request->Flags & PD_RETURNDEFAULT))
        chosen = Answerer() ? Answerer()(*request, *mode) != FALSE : AskPerson(*request, *mode);
    if (chosen) {
        // Copies are reported from the mode after the choice was made, so the request and the mode
        // agree, with at least one copy.
        request->nCopies = static_cast<WORD>(std::max<short>(1, mode->dmCopies));
        if (request->Flags & PD_RETURNDC) request->hDC = CreateDC(nullptr, nullptr, nullptr, mode);
    }
    GlobalUnlock(request->hDevMode);
    return chosen ? TRUE : FALSE;
}

// Hands back the answerer that was installed, so a caller can put it back when done.
PrintDialogAnswerer SetPrintDialogAnswerer(PrintDialogAnswerer answerer)
{
    return std::exchange(Answerer(), std::move(answerer));
}

HDC CreateDC(LPCSTR, LPCSTR, LPCSTR, const DEVMODE* mode)
{
    // Declared outside the if because mode may point to it until SetupOf has copied the values.
    DEVMODE defaults;
    if (!mode) {
        DefaultDevMode(&defaults);
        mode = &defaults;
    }
    return DeviceContextTable::Instance().ForPrinter(std::make_unique<PrinterDevice>(SetupOf(mode)));
}

HDC CreatePreviewDC(const DEVMODE* mode, double scale)
{
    DEVMODE defaults;
    if (!mode) {
        DefaultDevMode(&defaults);
        mode = &defaults;
    }
    return DeviceContextTable::Instance().ForPrinter(PrinterDevice::ForPreview(SetupOf(mode), scale));
}

const QImage* PreviewPageImage(HDC dc)
{
    DeviceContext* context = FindPrinter(dc);
    return context ? context->printer->PreviewPage() : nullptr;
}

BOOL SetPreviewScale(HDC dc, double scale)
{
    DeviceContext* context = FindPrinter(dc);
    // A scale of zero or less is refused and leaves the current one in place.
    if (!context || !context->printer->IsPreview() || scale <= 0) return FALSE;
    context->printer->SetPreviewScale(scale);
    return TRUE;
}

BOOL DrawPreviewPage(HDC dc, int x, int y, HDC preview)
{
    DeviceContext* target = DeviceContextTable::Instance().Find(dc);
    const QImage* page = PreviewPageImage(preview);
    if (!target || !page) return FALSE;
    // QImage shares its pixels until one side changes, so this copy is cheap and keeps the page
    // intact even if the target paints on the image it came from.
    const QImage image = *page;
    const QPoint at(x, y);
    target->Paint([&](QPainter& painter) { painter.drawImage(at, image); });
    return TRUE;
}

int StartDoc(HDC dc, const DOCINFO* info)
{
    DeviceContext* context = FindPrinter(dc);
    if (!context || !info) return -1;
    PrinterDevice& printer = *context->printer;
    // An output named for this document overrides the printer's own.
    if (info->lpszOutput && *info->lpszOutput) {
        // The setup is copied and only its file changed, so orientation, copies and printer name
        // survive. The reset has to precede StartDoc for the document to open with the new file.
        PrinterSetup setup = printer.Setup();
        setup.outputFile = info->lpszOutput;
        printer.Reset(setup);
    }
    // Success is reported as job number 1 for each document; a null document name becomes an empty
    // one.
    return printer.StartDoc(info->lpszDocName ? info->lpszDocName : "") ? 1 : -1;
}

int EndDoc(HDC dc)
{
    DeviceContext* context = FindPrinter(dc);
    return context && context->printer->EndDoc() ? 1 : -1;
}

int AbortDoc(HDC dc)
{
    DeviceContext* context = FindPrinter(dc);
    return context && context->printer->AbortDoc() ? 1 : -1;
}

int StartPage(HDC dc)
{
    DeviceContext* context = FindPrinter(dc);
    return context && context->printer->StartPage() ? 1 : -1;
}

int EndPage(HDC dc)
{
    DeviceContext* context = FindPrinter(dc);
    return context && context->printer->EndPage() ? 1 : -1;
}

// Takes orientation and copies from the mode but keeps the device's file and printer name, so a
// mode naming another printer does not redirect the output. On success the same handle comes back,
// so callers need not replace theirs.
HDC ResetDC(HDC dc, const DEVMODE* mode)
{
    DeviceContext* context = FindPrinter(dc);
    if (!context || !mode) return nullptr;
    PrinterSetup setup = SetupOf(mode);
    // The document keeps going where it goes.
    setup.outputFile = context->printer->Setup().outputFile;
    setup.printerName = context->printer->Setup().printerName;
    return context->printer->Reset(setup) ? dc : nullptr;
}
