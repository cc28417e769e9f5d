#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// The title of a project activity was edited: the plan or template it belongs to and the task of
// its row.
class ProjectActivityTextEvent : public Event
{
public:
    ProjectActivityTextEvent(PlanInstance* plan, Task* task) : plan_(plan), task_(task) {}
    PlanInstance* GetPlanInstance() const { return plan_; }
    Task* GetTask() const { return task_; }

private:
    PlanInstance* plan_; // not owned
    Task* task_;         // not owned
};
