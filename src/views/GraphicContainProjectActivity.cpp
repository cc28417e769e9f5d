/*
 * Matches a project bar by the identity of its activity; a null activity_ matches nothing.
 */
#include "views/GraphicContainProjectActivity.h"

#include "graphics/PlanProjectGraphic.h"

int GraphicContainProjectActivity::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    return activity_ && bar->GetActivity() == activity_ ? 1 : 0;
}
