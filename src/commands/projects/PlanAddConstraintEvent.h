#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class RelativeConstraint;

// A relative constraint of a plan project was added.
class PlanAddConstraintEvent : public Event
{
public:
    explicit PlanAddConstraintEvent(RelativeConstraint<Time>* constraint) : constraint_(constraint) {}
    RelativeConstraint<Time>* GetConstraint() const { return constraint_; }

private:
    RelativeConstraint<Time>* constraint_;
};
