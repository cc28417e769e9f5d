#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class RelativeConstraint;

// A relative constraint of a template project was added.
class TemplateAddConstraintEvent : public Event
{
public:
    explicit TemplateAddConstraintEvent(RelativeConstraint<TimeSpan>* constraint) : constraint_(constraint) {}
    RelativeConstraint<TimeSpan>* GetConstraint() const { return constraint_; }

private:
    RelativeConstraint<TimeSpan>* constraint_;
};
