/*
 * Finds the bar of the constraint's activity in a walk over the graphics and hangs a marker on it.
 */
#include "graphics/absolute-constraints/AddAbsoluteConstraintGraphic.h"

#include "core/projects/AbsoluteConstraint.h"
#include "graphics/absolute-constraints/PlanAbsoluteConstraintGraphic.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"

int AddAbsoluteConstraintGraphic::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    if (bar->GetActivity() != constraint_->GetActivity()) return 0;
    // The bar is passed as the flag space provider as well as being the parent.
    bar->AddChild(new PlanAbsoluteConstraintGraphic(bar, constraint_));
    // Ends the walk, so one walk adds at most one marker.
    return 1;
}

// The Abe bar of the activity ends the walk without a marker.
int AddAbsoluteConstraintGraphic::VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* bar)
{
    return bar->ShowsActivity(constraint_->GetActivity()) ? 1 : 0;
}
