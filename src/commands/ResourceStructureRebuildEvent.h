#pragma once

#include "core/Command.h"
#include "core/ModifiedEvent.h"

// The duty views of the plan rebuild their rows from the resource list.
class ResourceStructureRebuildEvent : public ModifiedEvent
{
public:
    explicit ResourceStructureRebuildEvent(PlanKey context) : context_(context) {}
    PlanKey GetContext() const { return context_; }

private:
    PlanKey context_;
};
