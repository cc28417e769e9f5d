#pragma once

#include "graphics/constraints/ConstraintDecorator.h"
#include "graphics/projects/PlanProjectGraphic.h"

// The constraint handle on a plan project bar of the PERT project.
class PlanConstraintDecorator : public ConstraintDecorator<Time>
{
public:
    explicit PlanConstraintDecorator(PlanProjectGraphic* bar) : ConstraintDecorator(bar) {}

    // Its own visit first (nonzero ends with 1); the bar's when that answers 0.
    int Accept(Visitor* visitor) override
    {
        if (visitor->VisitPlanConstraintDecorator(this)) return 1;
        return Decorator::Accept(visitor);
    }
};
