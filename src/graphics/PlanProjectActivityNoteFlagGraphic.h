#pragma once

#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

// The note flag in the flag row of a project activity bar.
class PlanProjectActivityNoteFlagGraphic : public RectangleGraphic
{
public:
    int Accept(Visitor* visitor) override { return visitor->VisitPlanProjectActivityNoteFlagGraphic(this); }
};
