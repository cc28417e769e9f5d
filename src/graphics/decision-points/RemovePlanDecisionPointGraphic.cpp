#include "graphics/decision-points/RemovePlanDecisionPointGraphic.h"

#include "graphics/decision-points/PlanDecisionPointGraphic.h"

int RemovePlanDecisionPointGraphic::VisitPlanDecisionPointGraphic(PlanDecisionPointGraphic* marker)
{
    if (marker->GetDecisionPoint() != point_) return 0;
    marker->Delete();
    return 1;
}
