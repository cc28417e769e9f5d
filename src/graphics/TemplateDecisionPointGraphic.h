#pragma once

#include "core/ModelForward.h"
#include "graphics/RectangleGraphic.h"
#include "graphics/Visitor.h"

template <class TimeT> class DecisionPoint;

// The marker of a decision point on the bar of its template activity.
class TemplateDecisionPointGraphic : public ObjectGraphic<DecisionPoint<TimeSpan>, RectangleGraphic>
{
public:
    using ObjectGraphic::ObjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateDecisionPointGraphic(this); }
};
