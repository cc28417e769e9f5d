#pragma once

#include "core/events/ModifiedEvent.h"
#include "core/framework/ModelForward.h"

// A template activity entered the row of a task.
class TemplateAddTaskEvent : public ModifiedEvent
{
public:
    TemplateAddTaskEvent(Task* task, PlanItem<Task, Resource, TimeSpan>* item) : task_(task), item_(item) {}
    Task* GetTask() const { return task_; }
    PlanItem<Task, Resource, TimeSpan>* GetItem() const { return item_; }

private:
    Task* task_;
    PlanItem<Task, Resource, TimeSpan>* item_;
};
