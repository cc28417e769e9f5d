/*
 * Fills the whole client area with the system's window colour at every draw and paints nothing
 * else.
 */
#include "app/shell/DutyPlanView.h"

#include "platform/mfc/CDC.h"
#include "platform/win/GdiConstants.h"
#include "platform/win/SystemMetrics.h"

IMPLEMENT_DYNCREATE(DutyPlanView, DeferredCommandView)

void DutyPlanView::OnDraw(CDC* dc)
{
    RECT client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
}
