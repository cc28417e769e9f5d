/*
 * Centres a window by bringing the midpoint of its rectangle onto that of its owner or the screen.
 */
#include "dialogs/CentreOverOwner.h"

#include "platform/mfc/CWnd.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"

#include <algorithm>

void CentreOverOwner(CWnd& window)
{
    RECT own{};
    window.GetWindowRect(&own);
    RECT around{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (HWND owner = ::GetParent(window.GetSafeHwnd())) ::GetWindowRect(owner, &around);
    // With an owner from 100 to 500 and a window 200 wide, (600 - 200) / 2 puts the left edge at
    // 200, leaving 100 on both sides.
    const long x = (around.left + around.right - (own.right - own.left)) / 2;
    const long y = (around.top + around.bottom - (own.bottom - own.top)) / 2;
    ::SetWindowPos(window.GetSafeHwnd(), nullptr, static_cast<int>(std::max(x, 0L)),
                   static_cast<int>(std::max(y, 0L)), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
