#pragma once

#include "core/events/Event.h"

class TaskType;

// A work team may have lost its task in the plan.
class TaskReleasedEvent : public Event
{
public:
    explicit TaskReleasedEvent(TaskType* type) : type_(type) {}
    TaskType* GetTaskType() const { return type_; }

private:
    TaskType* type_;
};
