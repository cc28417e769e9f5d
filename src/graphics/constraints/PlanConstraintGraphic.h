#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/constraints/ConstraintGraphic.h"

// The line of a relative constraint of the plan.
class PlanConstraintGraphic : public ConstraintGraphic<Time>
{
public:
    using ConstraintGraphic::ConstraintGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanConstraintGraphic(this); }
};
