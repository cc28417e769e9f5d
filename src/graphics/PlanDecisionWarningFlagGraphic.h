#pragma once

#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

// The decision warning flag in the flag row of a project activity bar.
class PlanDecisionWarningFlagGraphic : public RectangleGraphic
{
public:
    int Accept(Visitor* visitor) override { return visitor->VisitPlanDecisionWarningFlagGraphic(this); }
};
