/*
 * An owner-drawn button that shows a colour beside a drop-down arrow and opens a colour popup when
 * clicked. The popup reports back through messages; the picker updates its own state first and
 * then passes the news to its parent, with the colour in WPARAM and the control id in LPARAM.
 * Layout fixes the size and the arrow rectangle that DrawItem relies on, so it has to run before
 * the first paint.
 */
#include "controls/CColourPicker.h"

#include "controls/CColourPopup.h"
#include "controls/ColourPickerMessages.h"
#include "platform/win/base/Rect.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/OwnerDraw.h"
#include "platform/win/gdi/FrameDrawing.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"

#include <algorithm>
#include <string>

namespace
{
// The system metrics the picker's layout reads, with their usual sizes where the layer has none.
int Metric(int index, int fallback)
{
    const int value = GetSystemMetrics(index);
    return value > 0 ? value : fallback;
}
// Indexes for GetSystemMetrics, not sizes in pixels.
constexpr int cxEdge = 45, cyEdge = 46, cxThumb = 10, cyThumb = 9;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CColourPicker, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
    ON_MESSAGE(WM_CREATE, OnCreate)
    ON_MESSAGE(CP_SELENDOK, OnSelEndOk)
    ON_MESSAGE(CP_SELENDCANCEL, OnSelEndCancel)
    ON_MESSAGE(CP_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()
// clang-format on

CColourPicker::CColourPicker() : colour_(GetSysColor(COLOR_BTNFACE)), textColour_(GetSysColor(COLOR_BTNTEXT))
{
}

void CColourPicker::SetColour(COLORREF colour)
{
    colour_ = colour;
    // Without a window the colour is only stored, and the first paint shows it.
    if (m_hWnd) RedrawWindow();
}

void CColourPicker::PreSubclassWindow()
{
    // Without this style Windows sends no draw requests and DrawItem would not be called.
    ModifyStyle(0, BS_OWNERDRAW);
    Layout();
}

LRESULT CColourPicker::OnCreate(WPARAM, LPARAM)
{
    // The button's own creation handling runs first; the layout then works on the finished window.
    const LRESULT result = Default();
    Layout();
    return result;
}

void CColourPicker::Layout()
{
    if (!m_hWnd) return;
    const int edgeX = Metric(cxEdge, 2);
    const int edgeY = Metric(cyEdge, 2);
    // The arrow is a square, at least five edges wide. With edges of 2 and a thumb of 17 it is
    // max(10, 17) = 17, which makes the height 21 and the least width 38.
    const int arrow = std::max(std::max(5 * edgeX, Metric(cxThumb, GetSystemMetrics(SM_CXHSCROLL))),
                               std::max(5 * edgeY, Metric(cyThumb, GetSystemMetrics(SM_CYVSCROLL))));
    RECT r;
    GetWindowRect(&r);
    const int width = std::max(static_cast<int>(r.right - r.left), 2 * edgeX + 2 * arrow);
    const int height = 2 * edgeY + arrow;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Read after the resize, so that the arrow follows the new size. In a client area of 100 by 21
    // it spans 81 to 98 across and 2 to 19 down.
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    arrowRect_ = {client.right - arrow - edgeX, client.top + edgeY, client.right - edgeX,
                  client.bottom - edgeY};
    Invalidate(TRUE);
}

void CColourPicker::TellParent(UINT message, COLORREF colour)
{
    HWND parent = ::GetParent(m_hWnd);
    // SendMessage returns only after the parent has handled the notice, so its handler runs in the
    // middle of the calling method.
    if (parent) ::SendMessage(parent, message, colour, static_cast<LPARAM>(GetDlgCtrlID()));
}

void CColourPicker::OnClicked()
{
    // Set before the popup opens, so that a repaint from then on draws the arrow pushed.
    popupOpen_ = 1;
    RECT r;
    GetWindowRect(&r);
    popup_ =
        CColourPopup::Open(POINT{r.left, r.bottom}, colour_, this, defaultText_.c_str(), customText_.c_str());
    TellParent(CP_DROPDOWN, colour_);
}

LRESULT CColourPicker::OnSelEndOk(WPARAM wParam, LPARAM)
{
    popupOpen_ = 0;
    popup_ = nullptr;
    // Stored before the parent is told, so that a handler asking for the colour gets the new one.
    // The parent hears of the closing first and of the choice second.
    SetColour(static_cast<COLORREF>(wParam));
    TellParent(CP_CLOSEUP, static_cast<COLORREF>(wParam));
    TellParent(CP_SELENDOK, static_cast<COLORREF>(wParam));
    return 0;
}

LRESULT CColourPicker::OnSelEndCancel(WPARAM wParam, LPARAM)
{
    popupOpen_ = 0;
    popup_ = nullptr;
    // The colour that comes with the cancel message becomes the picker's colour.
    SetColour(static_cast<COLORREF>(wParam));
    TellParent(CP_CLOSEUP, static_cast<COLORREF>(wParam));
    TellParent(CP_SELENDCANCEL, static_cast<COLORREF>(wParam));
    return 0;
}

LRESULT CColourPicker::OnSelChange(WPARAM wParam, LPARAM)
{
    // Passed on without storing: the picker keeps its colour until the selection ends.
    TellParent(CP_SELCHANGE, static_cast<COLORREF>(wParam));
    return 0;
}

void CColourPicker::DrawItem(DRAWITEMSTRUCT* request)
{
    const DRAWITEMSTRUCT& item = *request;
    HDC dc = item.hDC;
    RECT rect = item.rcItem;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    const bool pushed = popupOpen_ || (item.itemState & ODS_SELECTED);
    RECT arrow = arrowRect_;
    DrawFrameControl(dc, &arrow, DFC_SCROLL,
                     DFCS_SCROLLDOWN | (pushed ? DFCS_PUSHED : 0) | (disabled ? DFCS_INACTIVE : 0));
    DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT);
    InflateRect(&rect, -Metric(cxEdge, 2), -Metric(cyEdge, 2));
    // Leaves the colour field to the left of the arrow: 100 wide becomes 2 to 98 inside the edges,
    // then 2 to 81.
    rect.right -= arrowRect_.right - arrowRect_.left;
    // CLR_DEFAULT is a marker and not a paintable colour, so the button face stands in for it, as
    // it does when disabled.
    HBRUSH brush =
        CreateSolidBrush(disabled || colour_ == CLR_DEFAULT ? GetSysColor(COLOR_BTNFACE) : colour_);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
    const std::string text = GetWindowText();
    if (!text.empty()) {
        const int oldMode = SetBkMode(dc, TRANSPARENT);
        const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
        // Disabled text looks engraved: a highlight copy one pixel down and right, then the shadow
        // copy over it. The order matters, as the second covers the first.
        if (disabled) {
            RECT shifted = rect;
            OffsetRect(&shifted, 1, 1);
            const COLORREF old = SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
            DrawText(dc, text.c_str(), -1, &shifted, format);
            SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
            DrawText(dc, text.c_str(), -1, &rect, format);
            SetTextColor(dc, old);
        } else {
            const COLORREF old = SetTextColor(dc, textColour_ == CLR_DEFAULT ? RGB(0, 0, 0) : textColour_);
            DrawText(dc, text.c_str(), -1, &rect, format);
            SetTextColor(dc, old);
        }
        // The device context belongs to the sender of the request, so its mode and text colour are
        // put back.
        SetBkMode(dc, oldMode);
    }
    if (item.itemState & ODS_FOCUS) {
        RECT focus = rect;
        InflateRect(&focus, -1, -1);
        DrawFocusRect(dc, &focus);
    }
}
