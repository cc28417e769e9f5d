#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class RelativeConstraint;

// A relative constraint of a plan project was removed.
class PlanRemoveConstraintEvent : public Event
{
public:
    explicit PlanRemoveConstraintEvent(RelativeConstraint<Time>* constraint) : constraint_(constraint) {}
    RelativeConstraint<Time>* GetConstraint() const { return constraint_; }

private:
    RelativeConstraint<Time>* constraint_;
};
