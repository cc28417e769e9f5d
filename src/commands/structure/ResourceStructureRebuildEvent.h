#pragma once

#include "core/events/ModifiedEvent.h"
#include "core/framework/Command.h"

// The duty views of the plan rebuild their rows from the resource list.
class ResourceStructureRebuildEvent : public ModifiedEvent
{
public:
    explicit ResourceStructureRebuildEvent(PlanKey context) : context_(context) {}
    PlanKey GetContext() const { return context_; }

private:
    PlanKey context_;
};
