#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/decision-points/DecisionPointGraphic.h"

// The marker of a decision point of the plan, coloured by today's place in its decision period:
// green while the period lies ahead, yellow while it runs, red once it has passed.
class PlanDecisionPointGraphic : public DecisionPointGraphic<Time>
{
public:
    using DecisionPointGraphic::DecisionPointGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanDecisionPointGraphic(this); }

protected:
    COLORREF MarkerColour() override;
};
