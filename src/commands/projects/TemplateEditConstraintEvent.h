#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class RelativeConstraint;

// The distances of a relative constraint of a project template were edited.
class TemplateEditConstraintEvent : public Event
{
public:
    explicit TemplateEditConstraintEvent(RelativeConstraint<TimeSpan>* constraint) : constraint_(constraint)
    {
    }
    RelativeConstraint<TimeSpan>* GetConstraint() const { return constraint_; }

private:
    RelativeConstraint<TimeSpan>* constraint_; // not owned
};
