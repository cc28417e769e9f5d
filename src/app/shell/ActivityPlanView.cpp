/*
 * Fills the pane's whole client area with the system's window colour each time it is drawn.
 */
#include "app/shell/ActivityPlanView.h"

#include "platform/mfc/CDC.h"
#include "platform/win/GdiConstants.h"
#include "platform/win/SystemMetrics.h"

IMPLEMENT_DYNCREATE(ActivityPlanView, DeferredCommandView)

void ActivityPlanView::OnDraw(CDC* dc)
{
    RECT client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
}
