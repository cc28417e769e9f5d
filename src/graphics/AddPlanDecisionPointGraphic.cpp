#include "graphics/AddPlanDecisionPointGraphic.h"

#include "core/DecisionPoint.h"
#include "graphics/PlanDecisionPointGraphic.h"
#include "graphics/PlanProjectAbeGraphic.h"
#include "graphics/PlanProjectGraphic.h"

int AddPlanDecisionPointGraphic::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    if (bar->GetActivity() != point_->GetActivity()) return 0;
    // The bar of the activity ends the walk, with a marker only while it shows its points.
    if (bar->ShowsDecisionPoints()) bar->AddChild(new PlanDecisionPointGraphic(point_));
    return 1;
}

// The Abe bar of the activity ends the walk without a marker.
int AddPlanDecisionPointGraphic::VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* bar)
{
    return bar->ShowsActivity(point_->GetActivity()) ? 1 : 0;
}
