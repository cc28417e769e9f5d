/*
 * Hangs a new split graphic as a child on the bar that shows the activity. A plain bar is matched
 * by its activity pointer, an Abe bar by asking it; other bars answer 0 and stay unchanged.
 */
#include "graphics/gestures/AddSplitPlanProjectActivityGraphic.h"

#include "graphics/gestures/SplitPlanProjectActivityGraphic.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"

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
