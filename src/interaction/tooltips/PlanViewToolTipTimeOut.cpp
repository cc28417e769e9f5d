/*
 * Compares windows at the screen point first, then asks for the row in client coordinates; nonzero
 * ends the tooltip, zero keeps it.
 */
#include "interaction/tooltips/PlanViewToolTipTimeOut.h"

#include "platform/mfc/CWnd.h"
#include "platform/win/windows/Window.h"
#include "views/planview/IPlanView.h"

int PlanViewToolTipTimeOut::TimeOut(HWND, int x, int y)
{
    const HWND own = view_->GetWindow()->GetSafeHwnd();
    POINT point{x, y};
    if (WindowFromPoint(point) != own) return 1;
    ScreenToClient(own, &point);
    return view_->ClientToRow(point) == 0 ? 1 : 0;
}
