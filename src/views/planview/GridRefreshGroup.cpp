/*
 * Links panes through grid messages and keeps one shared reference pane.
 */
#include "views/planview/GridRefreshGroup.h"

#include "controls/PlanGridMessages.h"
#include "platform/mfc/CWnd.h"

GridRefreshGroup& GridRefreshGroup::Instance()
{
    static GridRefreshGroup group;
    return group;
}

void GridRefreshGroup::Join(CWnd* view)
{
    if (!view) return;
    view->SendMessage(PGM_LINKGRID, 0, PGS_LINKCOLUMNS);
    if (!reference_) reference_ = view;
}

void GridRefreshGroup::Leave(CWnd* view)
{
    // No linked pane is promoted; the next one to call Join becomes the reference.
    if (reference_ == view) reference_ = nullptr;
}

void GridRefreshGroup::Sync()
{
    if (reference_ && reference_->GetSafeHwnd()) reference_->SendMessage(PGM_SYNCLINKED);
}
