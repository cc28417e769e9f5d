/*
 * Gives a frame's bars their window, the background outside their client area and their message
 * routing. CreateBar splits one style word into bar styles, kept in m_dwStyle, and window styles.
 * WindowProc turns the idle update into a call of the derived class's OnUpdateCmdUI, and sends the
 * owner whatever the child controls report and the bar does not handle.
 */
#include "platform/mfc/CControlBar.h"

#include "platform/mfc/AfxRegisterClass.h"
#include "platform/mfc/CWindowDC.h"
#include "platform/mfc/FrameworkIds.h"
#include "platform/win/base/Rect.h"
#include "platform/win/controls/OwnerDraw.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/WinStyles.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

namespace
{
const char* const barClassName = "AfxControlBar";
} // namespace

void CControlBar::SetBarStyle(DWORD style)
{
    if (m_dwStyle == style) return;
    m_dwStyle = style;
    Invalidate();
}

SIZE CControlBar::CalcFixedLayout(BOOL, BOOL)
{
    RECT rect{};
    GetClientRect(&rect);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

void CControlBar::EraseNonClient()
{
    RECT window, client;
    GetWindowRect(&window);
    GetClientRect(&client);
    ClientToScreen(&client);
    // A window DC has its origin at the window's top-left corner, so both rectangles are shifted
    // there. The client rectangle must go first, because shifting the window rectangle sets its
    // own left and top to 0. With the window at (100, 50) and the client area at (102, 52), the
    // client area ends up at (2, 2).
    OffsetRect(&client, -window.left, -window.top);
    OffsetRect(&window, -window.left, -window.top);
    CWindowDC dc(this);
    dc.ExcludeClipRect(client);
    dc.FillSolidRect(&window, GetSysColor(COLOR_BTNFACE));
}

BOOL CControlBar::CreateBar(CWnd* parent, DWORD style, UINT id)
{
    WNDCLASS windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = ::DefWindowProc;
    windowClass.hInstance = GetModuleHandle(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = barClassName;
    if (!AfxRegisterClass(&windowClass)) return FALSE;
    // For WS_VISIBLE | CBRS_TOP, which is 0x10002800, the bar keeps 0x2800 and the window gets
    // WS_VISIBLE | WS_CHILD.
    m_dwStyle = style & CBRS_ALL;
    const DWORD windowStyle = (style & ~CBRS_ALL) | WS_CHILD;
    const RECT rect{0, 0, 0, 0};
    return CreateEx(0, barClassName, nullptr, windowStyle, rect, parent, id);
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_IDLEUPDATECMDUI) {
        // The bar's items follow the command state of the window it serves.
        if (IsWindowVisible())
            if (CWnd* owner = GetOwner()) OnUpdateCmdUI(owner, static_cast<BOOL>(wParam));
        return 0;
    }
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_SETMESSAGESTRING: {
        // What the bar's own controls report goes on to the owner unless the bar takes it.
        LRESULT result = 0;
        // A message the bar handles stops here with the handler's result; without an owner, an
        // unhandled one is answered with 0.
        if (OnWndMsg(message, wParam, lParam, &result)) return result;
        CWnd* owner = GetOwner();
        return owner ? owner->SendMessage(message, wParam, lParam) : 0;
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}
