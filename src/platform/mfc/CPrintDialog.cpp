/*
 * Runs the print dialog over one PRINTDLG record that lives as long as the object. Each way of
 * getting a printer context first deletes the one held, so GetPrinterDC results do not survive the
 * next call.
 */
#include "platform/mfc/CPrintDialog.h"

#include "platform/mfc/CWnd.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/gdi/Gdi.h"

#include <algorithm>

CPrintDialog::CPrintDialog(BOOL, DWORD flags, CWnd* parent)
{
    m_pd.lStructSize = sizeof(PRINTDLG);
    m_pd.hwndOwner = parent ? parent->GetSafeHwnd() : nullptr;
    m_pd.Flags = flags;
    m_pd.nMinPage = m_pd.nFromPage = 1;
    m_pd.nMaxPage = m_pd.nToPage = 0xFFFF;
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog()
{
    if (m_pd.hDC) DeleteDC(m_pd.hDC);
    if (m_pd.hDevMode) GlobalFree(m_pd.hDevMode);
}

INT_PTR CPrintDialog::DoModal()
{
    if (m_pd.hDC) {
        DeleteDC(m_pd.hDC);
        m_pd.hDC = nullptr;
    }
    m_pd.Flags |= PD_RETURNDC;
    // The default-printer flag would suppress the dialog.
    m_pd.Flags &= ~PD_RETURNDEFAULT;
    return PrintDlg(&m_pd) ? IDOK : IDCANCEL;
}

BOOL CPrintDialog::GetDefaults()
{
    if (m_pd.hDC) {
        DeleteDC(m_pd.hDC);
        m_pd.hDC = nullptr;
    }
    // The flags are put back afterwards, so that asking for defaults does not change a later
    // DoModal.
    const DWORD flags = m_pd.Flags;
    m_pd.Flags |= PD_RETURNDEFAULT | PD_RETURNDC;
    const BOOL done = PrintDlg(&m_pd);
    m_pd.Flags = flags;
    return done;
}

// Each non-null result needs a matching GlobalUnlock, as the methods below do.
DEVMODE* CPrintDialog::GetDevMode() const
{
    return m_pd.hDevMode ? static_cast<DEVMODE*>(GlobalLock(m_pd.hDevMode)) : nullptr;
}

HDC CPrintDialog::CreatePrinterDC()
{
    if (m_pd.hDC) DeleteDC(m_pd.hDC);
    DEVMODE* mode = GetDevMode();
    m_pd.hDC = CreateDC(nullptr, nullptr, nullptr, mode);
    if (mode) GlobalUnlock(m_pd.hDevMode);
    return m_pd.hDC;
}

int CPrintDialog::GetCopies() const
{
    const DEVMODE* mode = GetDevMode();
    // The device mode's count wins over nCopies, and a count of 0 becomes 1.
    const int copies = mode ? std::max<int>(1, mode->dmCopies) : std::max<int>(1, m_pd.nCopies);
    if (mode) GlobalUnlock(m_pd.hDevMode);
    return copies;
}
