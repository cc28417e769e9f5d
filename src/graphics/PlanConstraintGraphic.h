#pragma once

#include "core/ModelForward.h"
#include "graphics/ConstraintGraphic.h"
#include "graphics/Visitor.h"

// The line of a relative constraint of the plan.
class PlanConstraintGraphic : public ConstraintGraphic<Time>
{
public:
    using ConstraintGraphic::ConstraintGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanConstraintGraphic(this); }
};
