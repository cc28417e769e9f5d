#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

template <class TimeT> class DecisionPoint;

// Puts the marker of a decision point on the plain bar of its plan activity, when that bar
// shows its decision points.
class AddPlanDecisionPointGraphic : public Visitor
{
public:
    explicit AddPlanDecisionPointGraphic(DecisionPoint<Time>* point) : point_(point) {}

    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override;
    int VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* bar) override;

private:
    DecisionPoint<Time>* point_; // not owned
};
