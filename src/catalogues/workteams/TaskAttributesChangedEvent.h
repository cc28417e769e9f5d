#pragma once

#include "core/events/Event.h"

class TaskType;

// The work-team editor changed a work team's attributes.
class TaskAttributesChangedEvent : public Event
{
public:
    explicit TaskAttributesChangedEvent(TaskType* team) : team_(team) {}
    TaskType* GetTaskType() const { return team_; }

private:
    TaskType* team_; // not owned
};
