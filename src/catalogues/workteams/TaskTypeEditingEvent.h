#pragma once

#include "core/events/Event.h"

class TaskType;

// The work-team editor starts or stops editing the work team (editing 1 or 0).
class TaskTypeEditingEvent : public Event
{
public:
    TaskTypeEditingEvent(TaskType* team, int editing) : team_(team), editing_(editing) {}
    TaskType* GetTaskType() const { return team_; }
    int IsEditing() const { return editing_; }

private:
    TaskType* team_; // not owned
    int editing_;
};
