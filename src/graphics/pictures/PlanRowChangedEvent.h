#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// The project bars of a task row of the open plan were evaluated again.
class PlanRowChangedEvent : public Event
{
public:
    explicit PlanRowChangedEvent(Task* task) : task_(task) {}
    Task* GetTask() const { return task_; }

private:
    Task* task_; // not owned
};
