/*
 * Draws the calendar's arrow buttons and keeps the focus with the calendar. A click moves the
 * focus to the button and back to the parent on release, and each loss of focus is passed on to
 * the parent, which decides from the gaining window whether to stay open.
 */
#include "dialogs/CYMDButton.h"

#include "platform/win/gdi/FrameDrawing.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"

#include <string>

// clang-format off
BEGIN_MESSAGE_MAP(CYMDButton, CButton)
    ON_MESSAGE(WM_KILLFOCUS, OnKillFocus)
    ON_MESSAGE(WM_LBUTTONUP, OnLButtonUp)
END_MESSAGE_MAP()
// clang-format on

void CYMDButton::DrawItem(DRAWITEMSTRUCT* request)
{
    DRAWITEMSTRUCT& item = *request;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    DrawFrameControl(item.hDC, &item.rcItem, DFC_BUTTON,
                     DFCS_BUTTONPUSH | ((item.itemState & ODS_SELECTED) ? DFCS_PUSHED : 0) |
                         (disabled ? DFCS_INACTIVE : 0));
    const std::string caption = GetWindowText();
    // Mode and colour are put back at the end, since the device context is only lent for this
    // call.
    const int oldMode = SetBkMode(item.hDC, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(item.hDC, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    DrawText(item.hDC, caption.c_str(), -1, &item.rcItem, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetTextColor(item.hDC, oldColour);
    SetBkMode(item.hDC, oldMode);
}

LRESULT CYMDButton::OnKillFocus(WPARAM wParam, LPARAM)
{
    const LRESULT result = Default();
    if (const HWND parent = GetParentHwnd()) ::PostMessage(parent, WM_KILLFOCUS, wParam, 0);
    return result;
}

LRESULT CYMDButton::OnLButtonUp(WPARAM, LPARAM)
{
    // The default handling comes first, as it turns the release into the click that the parent
    // gets.
    const LRESULT result = Default();
    if (const HWND parent = GetParentHwnd()) ::SetFocus(parent);
    return result;
}
