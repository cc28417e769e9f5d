#pragma once

#include "core/events/Event.h"

class TaskType;

// The user starts to drag a work team out of the work-team list: the activity plan view runs the
// whole add-item drag while the event is delivered.
class AddTaskEvent : public Event
{
public:
    explicit AddTaskEvent(TaskType* team) : team_(team) {}
    TaskType* GetTaskType() const { return team_; }

private:
    TaskType* team_; // not owned
};
