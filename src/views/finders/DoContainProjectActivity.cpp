/*
 * Remembers the latest activity row while walking, because a matching bar is reported by the item
 * key of the row it lies in.
 */
#include "views/finders/DoContainProjectActivity.h"

#include "graphics/pictures/PlanActivityPicture.h"

int DoContainProjectActivity::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    row_ = picture;
    return 0;
}

int DoContainProjectActivity::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    if (!row_ || !test_.VisitPlanProjectGraphic(bar)) return 0;
    itemKey_ = row_->GetItemKey();
    return 1;
}
