#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class DecisionPoint;

// A decision point was taken off an activity of the open plan.
class PlanRemoveDecisionPointEvent : public Event
{
public:
    explicit PlanRemoveDecisionPointEvent(DecisionPoint<Time>* point) : point_(point) {}
    DecisionPoint<Time>* GetDecisionPoint() const { return point_; }

private:
    DecisionPoint<Time>* point_; // not owned
};
