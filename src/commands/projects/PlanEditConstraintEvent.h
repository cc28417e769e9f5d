#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class RelativeConstraint;

// The distances of a relative constraint of the open plan were edited.
class PlanEditConstraintEvent : public Event
{
public:
    explicit PlanEditConstraintEvent(RelativeConstraint<Time>* constraint) : constraint_(constraint) {}
    RelativeConstraint<Time>* GetConstraint() const { return constraint_; }

private:
    RelativeConstraint<Time>* constraint_; // not owned
};
