#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class DecisionPoint;

// A decision point was put on an activity of the open plan.
class PlanAddDecisionPointEvent : public Event
{
public:
    explicit PlanAddDecisionPointEvent(DecisionPoint<Time>* point) : point_(point) {}
    DecisionPoint<Time>* GetDecisionPoint() const { return point_; }

private:
    DecisionPoint<Time>* point_; // not owned
};
