#pragma once

#include "core/ModelForward.h"
#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

template <class TimeT> class DecisionPoint;

// The marker of a decision point on the bar of its plan activity.
class PlanDecisionPointGraphic : public ObjectGraphic<DecisionPoint<Time>, RectangleGraphic>
{
public:
    using ObjectGraphic::ObjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanDecisionPointGraphic(this); }
};
