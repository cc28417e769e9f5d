/*
 * Turns a static control into a clickable link. PreSubclassWindow prepares the text, address, font
 * and cursor, and PositionWindow fits the window to the text, so the mouse reacts over the text
 * and not over the whole original control. Mouse moves set over_ and a successful click sets
 * visited_; CtlColor reads both at the next painting. A click hands the address to the desktop,
 * and a failure is shown as a message.
 */
#include "controls/CHyperLink.h"

#include "platform/mfc/DataExchange.h"
#include "platform/win/base/Rect.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/ShellExecute.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"

#include <cstdio>

namespace
{
constexpr DWORD centerImageStyle = 0x0200; // SS_CENTERIMAGE
}

// clang-format off
BEGIN_MESSAGE_MAP(CHyperLink, CStatic)
    ON_CONTROL_REFLECT(STN_CLICKED, OnClicked)
    ON_WM_CTLCOLOR_REFLECT()
    ON_MESSAGE(WM_SETCURSOR, OnSetCursor)
    ON_MESSAGE(WM_MOUSEMOVE, OnMouseMoveMessage)
END_MESSAGE_MAP()
// clang-format on

CHyperLink::CHyperLink() : hoverColour_(GetSysColor(COLOR_HIGHLIGHT)) {}

// The window is destroyed while this class is still whole; in the base destructor, virtual calls
// would no longer reach its overrides.
CHyperLink::~CHyperLink()
{
    DestroyWindow();
}

// Changes the target but not the visible text. Before the window exists this just stores the
// address, which PreSubclassWindow then keeps unless it is empty.
void CHyperLink::SetURL(const char* address)
{
    address_ = address ? address : "";
    if (m_hWnd) PositionWindow();
}

void CHyperLink::PreSubclassWindow()
{
    // Without SS_NOTIFY a static control sends no STN_CLICKED, and OnClicked would never run.
    ModifyStyle(0, SS_NOTIFY);
    const std::string text = GetWindowText();
    // Text and address stand in for each other: an empty address takes the control's text, and an
    // empty text shows the address.
    if (address_.empty()) address_ = text;
    if (text.empty()) SetWindowText(address_.c_str());
    LOGFONT description{};
    // Copies the control's present font so that just the underline differs. With no font set, the
    // description stays zeroed.
    if (HFONT current = GetFont()) GetObject(current, sizeof description, &description);
    description.lfUnderline = static_cast<BYTE>(underline_);
    font_.DeleteObject();
    font_.CreateFontIndirect(&description);
    // The control uses the font without owning it, so font_ must live as long as the window does.
    // The size is computed afterwards, as it depends on this font.
    SetFont(font_, TRUE);
    PositionWindow();
    // The desktop's hand cursor stands in for the help program's link cursor.
    if (!cursor_) cursor_ = LoadCursor(nullptr, IDC_HAND);
}

// Shrinks or grows the window to the size of its text and keeps the alignment its style asks for.
void CHyperLink::PositionWindow()
{
    if (!autoSize_ || !m_hWnd) return;
    RECT r;
    GetWindowRect(&r);
    // GetWindowRect gives screen coordinates, but a child window is placed in those of its parent.
    if (HWND parent = ::GetParent(m_hWnd)) {
        POINT topLeft{r.left, r.top}, bottomRight{r.right, r.bottom};
        ::ScreenToClient(parent, &topLeft);
        ::ScreenToClient(parent, &bottomRight);
        r = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }
    const std::string text = GetWindowText();
    HDC dc = GetDC();
    HGDIOBJ old = font_.GetSafeHandle() ? SelectObject(dc, font_.GetSafeHandle()) : nullptr;
    SIZE size{0, 0};
    GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
    if (old) SelectObject(dc, old);
    ReleaseDC(dc);
    const DWORD style = GetStyle();
    // Keeps the text vertically centred: a window 30 high with a text 14 high loses 8 at the top
    // and 8 at the bottom.
    if (style & centerImageStyle) {
        const LONG dy = (r.bottom - r.top - size.cy) / 2;
        r.top += dy;
        r.bottom -= dy;
    } else {
        r.bottom = r.top + size.cy;
    }
    // The type bits hold one number, not separate flags, so they are masked and compared as a
    // whole.
    const DWORD type = style & SS_TYPEMASK;
    // The edge or centre that the text is aligned to stays put. Centred, a width of 200 and a text
    // of 80 take 60 off each side.
    if (type == SS_CENTER) {
        const LONG dx = (r.right - r.left - size.cx) / 2;
        r.left += dx;
        r.right -= dx;
    } else if (type == SS_RIGHT) {
        r.left = r.right - size.cx;
    } else {
        r.right = r.left + size.cx;
    }
    ::SetWindowPos(m_hWnd, nullptr, static_cast<int>(r.left), static_cast<int>(r.top),
                   static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top), SWP_NOZORDER);
}

// Hovering takes precedence over visited. The hollow brush and transparent mode let the parent's
// background show behind the text.
HBRUSH CHyperLink::CtlColor(HDC dc, UINT)
{
    SetTextColor(dc, over_ ? hoverColour_ : visited_ ? visitedColour : linkColour);
    SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH));
}

// The first move captures the mouse, so that moves outside the window still arrive here and the
// hover colour can be taken back.
LRESULT CHyperLink::OnMouseMoveMessage(WPARAM, LPARAM lParam)
{
    if (!over_) {
        over_ = 1;
        RedrawWindow();
        SetCapture();
        return 0;
    }
    RECT client;
    GetClientRect(&client);
    if (!PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) {
        over_ = 0;
        ReleaseCapture();
        RedrawWindow();
    }
    return 0;
}

LRESULT CHyperLink::OnSetCursor(WPARAM, LPARAM)
{
    if (!cursor_) return FALSE;
    ::SetCursor(cursor_);
    return TRUE;
}

// ShellExecute reports success with a value above 32; smaller ones are error codes. The link
// counts as visited just after a success.
void CHyperLink::OnClicked()
{
    const int result = GotoURL(address_.c_str(), SW_SHOW);
    if (result > 32) {
        visited_ = 1;
        Invalidate(TRUE);
        return;
    }
    MessageBeep(MB_ICONEXCLAMATION);
    ReportError(result);
}

// The returned handle is in truth a number, hence the casts to int.
int CHyperLink::GotoURL(const char* address, int showCommand)
{
    // Only the desktop opens the address: no browser command line is built from it.
    return static_cast<int>(
        reinterpret_cast<LONG_PTR>(ShellExecute(nullptr, "open", address, nullptr, nullptr, showCommand)));
}

// Expects a code of 32 or less from GotoURL. A code without its own text is shown as a number, so
// 1 gives "Unknown Error (1) occurred."; even the longest int fits the buffer.
std::string CHyperLink::ErrorText(int code)
{
    switch (code) {
    case 0:
        return "The operating system is out\nof memory or resources.";
    case 2:
        return "The specified file was not found.";
    case 3:
        return "The specified path was not found.";
    case 5:
        return "The operating system denied\naccess to the specified file.";
    case 8:
        return "There was not enough memory to complete the operation.";
    case 11:
        return "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
    case 26:
        return "A sharing violation occurred. ";
    case 27:
        return "The filename association is\nincomplete or invalid.";
    case 28:
        return "The DDE transaction could not\nbe completed because the request timed out.";
    case 29:
        return "The DDE transaction failed.";
    case 30:
        return "The DDE transaction could not\nbe completed because other DDE transactions\nwere being "
               "processed.";
    case 31:
        return "There is no application associated\nwith the given filename extension.";
    case 32:
        return "The specified dynamic-link library was not found.";
    default: {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "Unknown Error (%d) occurred.", code);
        return buffer;
    }
    }
}

void CHyperLink::ReportError(int code)
{
    const std::string message = "Unable to open hyperlink:\n\n" + ErrorText(code);
    AfxMessageBox(message.c_str(), MB_ICONEXCLAMATION);
}
