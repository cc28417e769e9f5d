#pragma once

#include "core/Command.h"
#include "core/ModifiedEvent.h"

// The task tree of a plan changed.
class TaskStructureChangedEvent : public ModifiedEvent
{
public:
    explicit TaskStructureChangedEvent(PlanKey context) : context_(context) {}
    PlanKey GetContext() const { return context_; }

private:
    PlanKey context_;
};
