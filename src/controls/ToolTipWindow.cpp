/*
 * Shows a text in a small topmost popup beside a screen point. The constructor makes the font and
 * the window and measures the text once; MoveTo then places the window from that size and the
 * placement code, shows it and has OnPaint draw the current text. The main window handle is shared
 * by all tooltips and is read both when one is created, as its owner, and at each placement, as
 * its right bound, so it should be set before the first tooltip is made.
 */
#include "controls/ToolTipWindow.h"

#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
HWND mainWindow = nullptr;
constexpr const char* className = "TOOLTIPWINDOW";
} // namespace

BOOL RegisterToolTipWindowClass()
{
    WNDCLASS windowClass{};
    // Each constructor calls this, so a class that is already registered counts as success.
    if (GetClassInfo(GetModuleHandle(nullptr), className, &windowClass)) return TRUE;
    windowClass.style = CS_GLOBALCLASS | CS_BYTEALIGNWINDOW | CS_CLASSDC;
    // The class has only the default procedure; painting reaches OnPaint through the message map.
    windowClass.lpfnWndProc = &::DefWindowProc;
    windowClass.hInstance = GetModuleHandle(nullptr);
    windowClass.lpszClassName = className;
    return RegisterClass(&windowClass) != 0;
}

// clang-format off
BEGIN_MESSAGE_MAP(ToolTipWindow, CWnd)
    ON_MESSAGE(WM_PAINT, OnPaint)
END_MESSAGE_MAP()
// clang-format on

void ToolTipWindow::SetMainWindow(HWND window)
{
    mainWindow = window;
}

HWND ToolTipWindow::GetMainWindow()
{
    // The stored handle may outlive its window, so it is checked at each use.
    return IsWindow(mainWindow) ? mainWindow : nullptr;
}

ToolTipWindow::ToolTipWindow(const char* text) : text_(text)
{
    LOGFONT logFont{};
    // A negative height asks for the character height, not the cell height.
    logFont.lfHeight = -8;
    std::strcpy(logFont.lfFaceName, "MS Sans Serif");
    font_.CreateFontIndirect(&logFont);
    RegisterToolTipWindowClass();
    CreateEx(0, className, "", WS_POPUP | WS_BORDER, 0, 0, 0, 0, GetMainWindow(), nullptr);
    // Needs both the font and the window, so it comes last; the window was created with no size.
    SizeForText();
}

ToolTipWindow::~ToolTipWindow()
{
    // Runs before font_ and text_ are destroyed, so the window goes while the things it paints
    // with still exist.
    DestroyWindow();
}

BOOL ToolTipWindow::PreCreateWindow(CREATESTRUCT& create)
{
    create.lpszClass = className;
    return TRUE;
}

void ToolTipWindow::SizeForText()
{
    rect_ = {0, 0, 0, 0};
    if (!m_hWnd) return;
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ oldFont = SelectObject(dc, font_.GetSafeHandle());
    SIZE letter{0, 0};
    GetTextExtentPoint32(dc, "W", 1, &letter);
    const std::string text = text_.Chars();
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) { // runs of line breaks count as one
            SIZE size{0, 0};
            GetTextExtentPoint32(dc, text.c_str() + start, static_cast<int>(end - start), &size);
            rect_.right = std::max(rect_.right, size.cx);
            rect_.bottom += letter.cy;
        }
        start = end + 1;
    }
    // With CS_CLASSDC the windows of the class share one device context that keeps its selections
    // after release, so the old font must go back.
    SelectObject(dc, oldFont);
    ::ReleaseDC(m_hWnd, dc);
    // Leaves room for the insets of OnPaint, 2 at each side and 1 above and below, plus a
    // one-pixel border all round.
    rect_.right += 6;
    rect_.bottom += 4;
    RECT window{0, 0, 0, 0};
    ::GetWindowRect(m_hWnd, &window);
    ::MoveWindow(m_hWnd, static_cast<int>(window.left), static_cast<int>(window.top),
                 static_cast<int>(rect_.right - rect_.left), static_cast<int>(rect_.bottom - rect_.top),
                 FALSE);
}

POINT ToolTipWindow::PlacementOffset(int placement, LONG W, LONG H)
{
    // The point becomes a corner, an edge middle or the centre of the tooltip. For a size of 100
    // by 20, code 5 gives -50, -20: centred above the point.
    switch (placement) {
    case 1:
        return {-W, 0};
    case 2:
        return {-W / 2, 0};
    case 3:
        return {-W, -H};
    case 4:
        return {0, -H};
    case 5:
        return {-W / 2, -H};
    case 6:
        return {0, -H / 2};
    case 7:
        return {-W, -H / 2};
    case 8:
        return {-W / 2, -H / 2};
    default:
        return {0, 0};
    }
}

void ToolTipWindow::MoveTo(POINT point, int placement)
{
    if (!m_hWnd) return;
    if (placed_ && point.x == lastPoint_.x && point.y == lastPoint_.y &&
        std::strcmp(text_.Chars(), lastText_.Chars()) == 0)
        return;
    RECT bounds{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (HWND main = GetMainWindow()) ::GetWindowRect(main, &bounds);
    const LONG W = rect_.right - rect_.left;
    const LONG H = rect_.bottom - rect_.top;
    const POINT offset = PlacementOffset(placement, W, H);
    POINT position{point.x + offset.x, point.y + offset.y};
    // With the cursor at 980, the point at 990, a width of 100 and the bound at 1000, 1090 exceeds
    // 986; x becomes 990 - (100 + 20) = 870, and the right edge at 970 is again 10 from the
    // cursor.
    if (position.x + W > bounds.right - 14) {
        // Mirrors the tooltip to the left of the cursor at the same distance.
        POINT cursor{0, 0};
        GetCursorPos(&cursor);
        position.x -= W + 2 * (point.x - cursor.x);
    }
    lastPoint_ = point;
    lastText_.Assign(text_);
    placed_ = true;
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, static_cast<int>(position.x), static_cast<int>(position.y), 0, 0,
                   SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOSIZE);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    ::UpdateWindow(m_hWnd);
}

void ToolTipWindow::Hide()
{
    if (m_hWnd) ::ShowWindow(m_hWnd, SW_HIDE);
}

void ToolTipWindow::SetText(const char* text)
{
    // Redraws nothing itself; the next MoveTo sees that the text differs from lastText_ and
    // repaints.
    text_.AssignChars(text);
}

LRESULT ToolTipWindow::OnPaint(WPARAM, LPARAM)
{
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    const COLORREF oldBack = SetBkColor(dc, GetSysColor(COLOR_INFOBK));
    const COLORREF oldText = SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    HBRUSH back = CreateSolidBrush(GetSysColor(COLOR_INFOBK));
    FillRect(dc, &client, back);
    DeleteObject(back);
    client.left += 2;
    client.right -= 2;
    client.top += 1;
    client.bottom -= 1;
    HGDIOBJ oldFont = SelectObject(dc, font_.GetSafeHandle());
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    // DT_NOPREFIX shows an ampersand as it is instead of underlining the next letter.
    DrawText(dc, text_.Chars(), -1, &client, DT_NOPREFIX | DT_NOCLIP);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    SetTextColor(dc, oldText);
    SetBkColor(dc, oldBack);
    ::EndPaint(m_hWnd, &paint);
    return 0;
}
