#include "graphics/absolute-constraints/RemoveAbsoluteConstraintGraphic.h"

#include "core/projects/AbsoluteConstraint.h"
#include "graphics/absolute-constraints/PlanAbsoluteConstraintGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"

// The flag among the graphics of the constraint's activity's bar, which a walk does not reach while
// the bar is greyed or hidden; 1 when it went.
int RemoveAbsoluteConstraintGraphic::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    if (bar->GetActivity() != constraint_->GetActivity()) return 0;
    return bar->AcceptChildren(this);
}

int RemoveAbsoluteConstraintGraphic::VisitPlanAbsoluteConstraintGraphic(PlanAbsoluteConstraintGraphic* marker)
{
    if (marker->GetConstraint() != constraint_) return 0;
    marker->Delete();
    return 1;
}
