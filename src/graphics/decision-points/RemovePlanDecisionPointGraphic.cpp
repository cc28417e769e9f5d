#include "graphics/decision-points/RemovePlanDecisionPointGraphic.h"

#include "core/projects/DecisionPoint.h"
#include "graphics/decision-points/PlanDecisionPointGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"

// The marker among the graphics of the point's activity's bar, which a walk does not reach while
// the bar is greyed or hidden; 1 when it went.
int RemovePlanDecisionPointGraphic::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    if (bar->GetActivity() != point_->GetActivity()) return 0;
    return bar->AcceptChildren(this);
}

int RemovePlanDecisionPointGraphic::VisitPlanDecisionPointGraphic(PlanDecisionPointGraphic* marker)
{
    if (marker->GetDecisionPoint() != point_) return 0;
    marker->Delete();
    return 1;
}
