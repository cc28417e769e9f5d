#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

template <class TimeT> class AbsoluteConstraint;

// Deletes the flag of an absolute constraint.
class RemoveAbsoluteConstraintGraphic : public Visitor
{
public:
    explicit RemoveAbsoluteConstraintGraphic(AbsoluteConstraint<Time>* constraint) : constraint_(constraint)
    {
    }

    int VisitPlanAbsoluteConstraintGraphic(PlanAbsoluteConstraintGraphic* marker) override;

private:
    AbsoluteConstraint<Time>* constraint_; // not owned
};
