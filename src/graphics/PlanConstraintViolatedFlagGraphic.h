#pragma once

#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

// The constraint-violated flag in the flag row of a project activity bar.
class PlanConstraintViolatedFlagGraphic : public RectangleGraphic
{
public:
    int Accept(Visitor* visitor) override { return visitor->VisitPlanConstraintViolatedFlagGraphic(this); }
};
