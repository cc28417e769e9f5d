/*
 * Adds a split graphic as a child of the first bar found for the activity, then answers 1 so that
 * the walk stops and no second bar gets one.
 */
#include "graphics/AddSplitPlanProjectActivityGraphic.h"

#include "graphics/PlanProjectAbeGraphic.h"
#include "graphics/PlanProjectGraphic.h"
#include "graphics/SplitPlanProjectActivityGraphic.h"

int AddSplitPlanProjectActivityGraphic::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    if (bar->GetActivity() != activity_) return 0;
    bar->AddChild(new SplitPlanProjectActivityGraphic(activity_));
    return 1;
}

int AddSplitPlanProjectActivityGraphic::VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* bar)
{
    if (!bar->ShowsActivity(activity_)) return 0;
    bar->AddChild(new SplitPlanProjectActivityGraphic(activity_));
    return 1;
}
