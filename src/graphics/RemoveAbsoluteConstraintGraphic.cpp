/*
 * Deletes the marker of one constraint; 0 lets the walk go on, 1 ends it.
 */
#include "graphics/RemoveAbsoluteConstraintGraphic.h"

#include "graphics/PlanAbsoluteConstraintGraphic.h"

int RemoveAbsoluteConstraintGraphic::VisitPlanAbsoluteConstraintGraphic(PlanAbsoluteConstraintGraphic* marker)
{
    if (marker->GetConstraint() != constraint_) return 0;
    marker->Delete();
    return 1;
}
