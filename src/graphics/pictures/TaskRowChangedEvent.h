#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// The task of a row of the open plan changed: the bars on that row are evaluated again.
class TaskRowChangedEvent : public Event
{
public:
    explicit TaskRowChangedEvent(Task* task) : task_(task) {}
    Task* GetTask() const { return task_; }

private:
    Task* task_; // not owned
};
