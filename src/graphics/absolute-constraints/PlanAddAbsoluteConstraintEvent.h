#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class AbsoluteConstraint;

// An activity of the open plan got an absolute constraint.
class PlanAddAbsoluteConstraintEvent : public Event
{
public:
    explicit PlanAddAbsoluteConstraintEvent(AbsoluteConstraint<Time>* constraint) : constraint_(constraint) {}
    AbsoluteConstraint<Time>* GetConstraint() const { return constraint_; }

private:
    AbsoluteConstraint<Time>* constraint_; // not owned
};
