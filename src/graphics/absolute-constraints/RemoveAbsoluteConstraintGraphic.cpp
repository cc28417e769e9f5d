#include "graphics/absolute-constraints/RemoveAbsoluteConstraintGraphic.h"

#include "graphics/absolute-constraints/PlanAbsoluteConstraintGraphic.h"

int RemoveAbsoluteConstraintGraphic::VisitPlanAbsoluteConstraintGraphic(PlanAbsoluteConstraintGraphic* marker)
{
    if (marker->GetConstraint() != constraint_) return 0;
    marker->Delete();
    return 1;
}
