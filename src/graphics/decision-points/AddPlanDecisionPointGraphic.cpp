#include "graphics/decision-points/AddPlanDecisionPointGraphic.h"

#include "core/projects/DecisionPoint.h"
#include "graphics/decision-points/PlanDecisionPointGraphic.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"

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
