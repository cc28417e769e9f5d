/*
 * Matches a bar's activity by pointer; a null sought activity matches no bar.
 */
#include "views/finders/GraphicContainProjectActivity.h"

#include "graphics/projects/PlanProjectGraphic.h"

int GraphicContainProjectActivity::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    return activity_ && bar->GetActivity() == activity_ ? 1 : 0;
}
