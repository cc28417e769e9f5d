#pragma once

#include "platform/win/gdi/Printing.h"

class CWnd;

// The print dialog of a print run: its PRINTDLG record owns the device mode block and the printer
// context it makes, and frees them with itself.
class CPrintDialog
{
public:
    explicit CPrintDialog(BOOL printSetupOnly, DWORD flags = PD_ALLPAGES | PD_NOSELECTION,
                          CWnd* parent = nullptr);
    ~CPrintDialog();
    CPrintDialog(const CPrintDialog&) = delete;
    CPrintDialog& operator=(const CPrintDialog&) = delete;

    PRINTDLG m_pd{};
    // IDOK or IDCANCEL; the printer context is in m_pd.hDC after IDOK.
    INT_PTR DoModal();
    // The default printer without a dialog; TRUE with its context in m_pd.hDC.
    BOOL GetDefaults();
    // The device mode, locked for the caller (the block stays with the dialog).
    DEVMODE* GetDevMode() const;
    HDC GetPrinterDC() const { return m_pd.hDC; }
    // A new printer context from the current device mode (deleting an older one).
    HDC CreatePrinterDC();
    int GetCopies() const;
    BOOL PrintAll() const { return !PrintRange() && !(m_pd.Flags & PD_SELECTION); }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    int GetFromPage() const { return m_pd.nFromPage; }
    int GetToPage() const { return m_pd.nToPage; }
};
