#pragma once

#include "core/events/ModifiedEvent.h"
#include "core/framework/Command.h"

// The task tree of a plan changed.
class TaskStructureChangedEvent : public ModifiedEvent
{
public:
    explicit TaskStructureChangedEvent(PlanKey context) : context_(context) {}
    PlanKey GetContext() const { return context_; }

private:
    PlanKey context_;
};
