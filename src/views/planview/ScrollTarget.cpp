/*
 * Keeps one scroll state shared by all callers and answers from its grid whether the columns can
 * move back or forward; without a grid both answers are no.
 */
#include "views/planview/ScrollTarget.h"

#include "controls/IPlanGrid.h"

bool ScrollTarget::CanScrollBack() const
{
    return grid && grid->GetFirstColumn() > 0;
}

bool ScrollTarget::CanScrollForward() const
{
    if (!grid) return false;
    // The row line spans the whole columns in view, no wider than the columns that are left.
    RECT extent{};
    if (!grid->GetRowLineExtent(0, extent)) return false;
    const int width = grid->GetColumnWidth();
    // Only whole columns count: an extent of 750 with columns of 100 gives 7, so 30 columns scroll
    // on while the first is below 23.
    const int whole = width > 0 ? static_cast<int>(extent.right - extent.left) / width : 0;
    return grid->GetFirstColumn() < grid->GetColumnCount() - whole;
}

ScrollTarget& GetScrollTarget()
{
    static ScrollTarget target;
    return target;
}

void ResetViewPositions()
{
    GetScrollTarget().activityFirstRow = 0;
    GetScrollTarget().dutyFirstRow = 0;
}

bool CanScrollBack()
{
    return GetScrollTarget().CanScrollBack();
}

bool CanScrollForward()
{
    return GetScrollTarget().CanScrollForward();
}
