/*
 * Keeps auto-scroll running for exactly as long as the object lives, since the constructor starts
 * the timers and the destructor stops them. The timer callback is static and knows no scroller, so
 * it sends each tick to the window as a message.
 */
#include "views/planview/PlanViewScroller.h"

#include "app/RegisteredMessages.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"

PlanViewScroller::PlanViewScroller(CWnd* window) : window_(window)
{
    const UINT_PTR ids[4] = {leftTimer, rightTimer, upTimer, downTimer};
    for (int i = 0; i < 4; ++i)
        timers_[i] = ::SetTimer(window_->GetSafeHwnd(), ids[i], period, &OnTimer);
}

PlanViewScroller::~PlanViewScroller()
{
    // A destroyed window has taken its timers with it, and KillTimer with a null handle would not
    // address them.
    const HWND window = window_->GetSafeHwnd();
    if (!window) return;
    for (UINT_PTR timer : timers_)
        ::KillTimer(window, timer);
}

void PlanViewScroller::OnTimer(HWND window, UINT, UINT_PTR id, DWORD)
{
    if (id == rightTimer)
        ::SendMessage(window, WM_KVD_ORIBAST_SCROLLRIGHT_COMMAND, 0, 0);
    else if (id == leftTimer)
        ::SendMessage(window, WM_KVD_ORIBAST_SCROLLLEFT_COMMAND, 0, 0);
    else if (id == upTimer)
        ::SendMessage(window, WM_KVD_ORIBAST_SCROLLUP_COMMAND, 0, 0);
    else if (id == downTimer)
        ::SendMessage(window, WM_KVD_ORIBAST_SCROLLDOWN_COMMAND, 0, 0);
}

void PlanViewScroller::ScrollLeft()
{
    // SB_LINEUP has the same value as SB_LINELEFT, so here it means one step left.
    window_->SendMessage(WM_HSCROLL, SB_LINEUP, 0);
}

void PlanViewScroller::ScrollRight()
{
    window_->SendMessage(WM_HSCROLL, SB_LINEDOWN, 0);
}

void PlanViewScroller::ScrollUp()
{
    window_->SendMessage(WM_VSCROLL, SB_LINEUP, 0);
}

void PlanViewScroller::ScrollDown()
{
    window_->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
}
