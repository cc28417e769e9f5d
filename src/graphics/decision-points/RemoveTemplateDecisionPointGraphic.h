#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

template <class TimeT> class DecisionPoint;

// Deletes the marker of a decision point of a project template.
class RemoveTemplateDecisionPointGraphic : public Visitor
{
public:
    explicit RemoveTemplateDecisionPointGraphic(DecisionPoint<TimeSpan>* point) : point_(point) {}

    int VisitTemplateDecisionPointGraphic(TemplateDecisionPointGraphic* marker) override;

private:
    DecisionPoint<TimeSpan>* point_; // not owned
};
