#pragma once

#include "core/events/Event.h"

class TaskType;

// The user picked a work team in a plan view (a click on a task row's header).
class TaskSelectedEvent : public Event
{
public:
    explicit TaskSelectedEvent(TaskType* team) : team_(team) {}
    TaskType* GetTaskType() const { return team_; }

private:
    TaskType* team_; // not owned
};
