/*
 * Places one window next to another. RequestBeside records a window's screen rectangle with a side
 * and a gap, and PlaceBesideAnchor turns such a request into a move.
 */
#include "catalogues/CataloguePlacement.h"

#include "app/FloatingDialogRequest.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"

void PlaceBesideAnchor(CWnd& window, const FloatingDialogRequest& request)
{
    RECT own{};
    window.GetWindowRect(&own);
    const int width = static_cast<int>(own.right - own.left);
    // With an anchor from 500 to 800, a width of 200 and a gap of 10, side 1 gives 500 - 200 - 10
    // = 290; any other side gives 800 + 10 = 810.
    const int left =
        request.Side() == 1 ? request.Left() - width - request.Gap() : request.Right() + request.Gap();
    ::SetWindowPos(window.GetSafeHwnd(), nullptr, left, request.Top(), 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

FloatingDialogRequest RequestBeside(CWnd& window, int side, int gap)
{
    RECT own{};
    window.GetWindowRect(&own);
    return FloatingDialogRequest(static_cast<int>(own.left), static_cast<int>(own.top),
                                 static_cast<int>(own.right), static_cast<int>(own.bottom), side, gap);
}
