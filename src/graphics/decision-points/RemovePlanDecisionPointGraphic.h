#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

template <class TimeT> class DecisionPoint;

// Deletes the marker of a decision point of the plan from its activity's bar, which it finds as the
// marker's addition does: through whatever greys, hides or marks the bar, which keep other walks off
// the bar's own graphics.
class RemovePlanDecisionPointGraphic : public Visitor
{
public:
    explicit RemovePlanDecisionPointGraphic(DecisionPoint<Time>* point) : point_(point) {}

    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override;
    int VisitPlanDecisionPointGraphic(PlanDecisionPointGraphic* marker) override;

private:
    DecisionPoint<Time>* point_; // not owned
};
