#include "graphics/RemoveAbsoluteConstraintGraphic.h"

#include "graphics/PlanAbsoluteConstraintGraphic.h"

int RemoveAbsoluteConstraintGraphic::VisitPlanAbsoluteConstraintGraphic(PlanAbsoluteConstraintGraphic* marker)
{
    if (marker->GetObject() != constraint_) return 0;
    marker->Delete();
    return 1;
}
