#pragma once

#include "core/events/Event.h"

class TaskType;

// A work team may have gained a task in the plan.
class TaskAppliedEvent : public Event
{
public:
    explicit TaskAppliedEvent(TaskType* type) : type_(type) {}
    TaskType* GetTaskType() const { return type_; }

private:
    TaskType* type_;
};
