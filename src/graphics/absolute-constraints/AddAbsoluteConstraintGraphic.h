#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

template <class TimeT> class AbsoluteConstraint;

// Puts the flag of an absolute constraint on the plain bar of its activity.
class AddAbsoluteConstraintGraphic : public Visitor
{
public:
    explicit AddAbsoluteConstraintGraphic(AbsoluteConstraint<Time>* constraint) : constraint_(constraint) {}

    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override;
    int VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* bar) override;

private:
    AbsoluteConstraint<Time>* constraint_; // not owned
};
