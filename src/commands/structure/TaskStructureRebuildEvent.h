#pragma once

#include "core/events/ModifiedEvent.h"
#include "core/framework/Command.h"

// The activity views rebuild their rows from the task tree.
class TaskStructureRebuildEvent : public ModifiedEvent
{
public:
    explicit TaskStructureRebuildEvent(PlanKey context) : context_(context) {}
    PlanKey GetContext() const { return context_; }

private:
    PlanKey context_;
};
