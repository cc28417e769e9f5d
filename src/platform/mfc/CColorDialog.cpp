/*
 * Prepares a request for the common colour dialog, runs it and leaves the chosen colour in that
 * same request.
 */
#include "platform/mfc/CColorDialog.h"

#include "platform/mfc/CWnd.h"
#include "platform/win/controls/ControlStyles.h"

COLORREF* CColorDialog::GetSavedCustomColors()
{
    // Being static, the array is shared by the dialog objects, so custom colours defined in one
    // dialog are offered in the next.
    static COLORREF custom[16] = {
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
        RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
    return custom;
}

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent)
{
    m_cc.lStructSize = sizeof m_cc;
    m_cc.hwndOwner = parent ? parent->GetSafeHwnd() : nullptr;
    m_cc.rgbResult = initial;
    // The dialog always starts at the given colour (black when none is given).
    m_cc.Flags = flags | CC_RGBINIT;
    m_cc.lpCustColors = GetSavedCustomColors();
}

INT_PTR CColorDialog::DoModal()
{
    // ChooseColor returns zero both when the user cancels and when the dialog fails, so IDCANCEL
    // covers both.
    return ChooseColor(&m_cc) ? IDOK : IDCANCEL;
}
