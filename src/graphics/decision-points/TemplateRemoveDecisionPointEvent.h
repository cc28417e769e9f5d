#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class DecisionPoint;

// A decision point was taken off an activity of a project template.
class TemplateRemoveDecisionPointEvent : public Event
{
public:
    explicit TemplateRemoveDecisionPointEvent(DecisionPoint<TimeSpan>* point) : point_(point) {}
    DecisionPoint<TimeSpan>* GetDecisionPoint() const { return point_; }

private:
    DecisionPoint<TimeSpan>* point_; // not owned
};
