#pragma once

#include "core/events/ModifiedEvent.h"
#include "core/framework/ModelForward.h"

// A plan activity entered the row of a task.
class PlanAddTaskEvent : public ModifiedEvent
{
public:
    PlanAddTaskEvent(Task* task, PlanItem<Task, Resource, Time>* item) : task_(task), item_(item) {}
    Task* GetTask() const { return task_; }
    PlanItem<Task, Resource, Time>* GetItem() const { return item_; }

private:
    Task* task_;
    PlanItem<Task, Resource, Time>* item_;
};
