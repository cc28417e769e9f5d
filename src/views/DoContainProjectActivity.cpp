/*
 * Tries the row's graphics against the activity; a hit stores the row's item key and returns 1, a
 * miss returns 0 and leaves the key as it was.
 */
#include "views/DoContainProjectActivity.h"

#include "graphics/PlanActivityPicture.h"
#include "views/GraphicContainProjectActivity.h"

int DoContainProjectActivity::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    GraphicContainProjectActivity test(activity_);
    if (!picture->AcceptAll(&test)) return 0;
    itemKey_ = picture->GetItemKey();
    return 1;
}
