#pragma once

#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

// The allocation warning flag in the flag row of a project activity bar.
class PlanAllocationWarningFlagGraphic : public RectangleGraphic
{
public:
    int Accept(Visitor* visitor) override { return visitor->VisitPlanAllocationWarningFlagGraphic(this); }
};
