#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

template <class TimeT> class DecisionPoint;

// Deletes the marker of a decision point of the plan.
class RemovePlanDecisionPointGraphic : public Visitor
{
public:
    explicit RemovePlanDecisionPointGraphic(DecisionPoint<Time>* point) : point_(point) {}

    int VisitPlanDecisionPointGraphic(PlanDecisionPointGraphic* marker) override;

private:
    DecisionPoint<Time>* point_; // not owned
};
