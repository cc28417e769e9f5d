#pragma once

#include "core/ModelForward.h"
#include "graphics/DecisionPointGraphic.h"
#include "graphics/Visitor.h"
#include "platform/win/ColorRef.h"

// The marker of a decision point of a template: a template has no dates, so it is always green.
class TemplateDecisionPointGraphic : public DecisionPointGraphic<TimeSpan>
{
public:
    using DecisionPointGraphic::DecisionPointGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateDecisionPointGraphic(this); }

protected:
    COLORREF MarkerColour() override { return RGB(0, 255, 0); }
};
