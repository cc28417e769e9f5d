#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

template <class TimeT> class AbsoluteConstraint;

// Deletes the flag of an absolute constraint from its activity's bar, which it finds as the flag's
// addition does: through whatever greys, hides or marks the bar, which keep other walks off the
// bar's own graphics.
class RemoveAbsoluteConstraintGraphic : public Visitor
{
public:
    explicit RemoveAbsoluteConstraintGraphic(AbsoluteConstraint<Time>* constraint) : constraint_(constraint)
    {
    }

    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override;
    int VisitPlanAbsoluteConstraintGraphic(PlanAbsoluteConstraintGraphic* marker) override;

private:
    AbsoluteConstraint<Time>* constraint_; // not owned
};
