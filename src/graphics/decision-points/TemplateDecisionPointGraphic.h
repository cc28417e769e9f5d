#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/decision-points/DecisionPointGraphic.h"
#include "platform/win/base/ColorRef.h"

// The marker of a decision point of a template: a template has no dates, so it is always green.
class TemplateDecisionPointGraphic : public DecisionPointGraphic<TimeSpan>
{
public:
    using DecisionPointGraphic::DecisionPointGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateDecisionPointGraphic(this); }

protected:
    COLORREF MarkerColour() override { return RGB(0, 255, 0); }
};
