#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class AbsoluteConstraint;

// An activity of the open plan lost its absolute constraint.
class PlanRemoveAbsoluteConstraintEvent : public Event
{
public:
    explicit PlanRemoveAbsoluteConstraintEvent(AbsoluteConstraint<Time>* constraint) : constraint_(constraint)
    {
    }
    AbsoluteConstraint<Time>* GetConstraint() const { return constraint_; }

private:
    AbsoluteConstraint<Time>* constraint_; // not owned
};
