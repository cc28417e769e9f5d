#pragma once

#include "platform/win/base/WinTypes.h"
#include "platform/win/windows/Clipboard.h"

#include <functional>

class QImage;

// Printers: the device mode, the print dialog and printer device contexts with their documents and
// pages. This layer's printer writes PDF files; a device mode without an output file names a system
// printer instead.
inline constexpr int CCHDEVICENAME = 32;
inline constexpr int MAX_PATH = 260;
inline constexpr DWORD DM_ORIENTATION = 0x00000001;
inline constexpr DWORD DM_PAPERSIZE = 0x00000002;
inline constexpr DWORD DM_COPIES = 0x00000100;
inline constexpr DWORD DM_COLLATE = 0x00008000;
inline constexpr short DMORIENT_PORTRAIT = 1;
inline constexpr short DMORIENT_LANDSCAPE = 2;
inline constexpr short DMPAPER_A4 = 9;

struct DEVMODE {
    char dmDeviceName[CCHDEVICENAME];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    short dmOrientation;
    short dmPaperSize;
    short dmCopies;
    short dmCollate;
    // This layer's own field: the PDF file the printer writes (empty: the named system printer).
    char dmOutputFile[MAX_PATH];
};

inline constexpr DWORD PD_ALLPAGES = 0x00000000;
inline constexpr DWORD PD_SELECTION = 0x00000001;
inline constexpr DWORD PD_PAGENUMS = 0x00000002;
inline constexpr DWORD PD_NOSELECTION = 0x00000004;
inline constexpr DWORD PD_NOPAGENUMS = 0x00000008;
inline constexpr DWORD PD_COLLATE = 0x00000010;
inline constexpr DWORD PD_PRINTTOFILE = 0x00000020;
inline constexpr DWORD PD_RETURNDC = 0x00000100;
inline constexpr DWORD PD_RETURNDEFAULT = 0x00000400;
inline constexpr DWORD PD_USEDEVMODECOPIES = 0x00040000;

struct PRINTDLG {
    DWORD lStructSize;
    HWND hwndOwner;
    HGLOBAL hDevMode;
    HGLOBAL hDevNames;
    HDC hDC;
    DWORD Flags;
    WORD nFromPage;
    WORD nToPage;
    WORD nMinPage;
    WORD nMaxPage;
    WORD nCopies;
};

// Runs the print dialog (or with PD_RETURNDEFAULT takes the default printer without one). The device
// mode block is made when hDevMode is null and updated with the choices; with PD_RETURNDC the printer
// context is made too. FALSE when cancelled.
BOOL PrintDlg(PRINTDLG* request);

// Test seam: answers the print dialog in place of a person (it may set the device mode's orientation,
// copies and output file, the page range, or cancel). Answers the previous answerer; an empty one shows
// the dialog again.
using PrintDialogAnswerer = std::function<BOOL(PRINTDLG& request, DEVMODE& mode)>;
PrintDialogAnswerer SetPrintDialogAnswerer(PrintDialogAnswerer answerer);

// A printer context for a device mode; driver, device and output names are not used.
HDC CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODE* mode);
// A context that draws each page into an image as the printer of the device mode would print it, at
// `scale` image pixels per printer pixel; PreviewPageImage shows the last page drawn.
HDC CreatePreviewDC(const DEVMODE* mode, double scale);
const QImage* PreviewPageImage(HDC dc);
// Sets the size of the pages a preview context draws next; FALSE for other contexts.
BOOL SetPreviewScale(HDC dc, double scale);
// Draws the last page of a preview context at (x, y) of another context, in its logical units.
BOOL DrawPreviewPage(HDC dc, int x, int y, HDC preview);
// Fills a device mode with the default printer's settings.
void DefaultDevMode(DEVMODE* mode);

struct DOCINFO {
    int cbSize;
    LPCSTR lpszDocName;
    LPCSTR lpszOutput;
    LPCSTR lpszDatatype;
    DWORD fwType;
};
// The job number (> 0), or a value <= 0 on failure.
int StartDoc(HDC dc, const DOCINFO* info);
int EndDoc(HDC dc);
int AbortDoc(HDC dc);
int StartPage(HDC dc);
int EndPage(HDC dc);
// New settings (orientation) for the pages that follow; answers the context, or null on failure.
HDC ResetDC(HDC dc, const DEVMODE* mode);
