#pragma once

#include "core/events/Event.h"

class PlanInstance;
class Resource;
class Task;

// The unavailable periods of one task or employee row of a plan changed.
class MarkIndisposibleEvent : public Event
{
public:
    MarkIndisposibleEvent(PlanInstance* plan, Task* task) : plan_(plan), task_(task) {}
    MarkIndisposibleEvent(PlanInstance* plan, Resource* resource) : plan_(plan), resource_(resource) {}
    PlanInstance* GetPlan() const { return plan_; }
    // One of the two is set.
    Task* GetTask() const { return task_; }
    Resource* GetResource() const { return resource_; }

private:
    PlanInstance* plan_;           // not owned
    Task* task_ = nullptr;         // not owned
    Resource* resource_ = nullptr; // not owned
};
