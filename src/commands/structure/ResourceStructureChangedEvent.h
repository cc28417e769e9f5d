#pragma once

#include "core/events/ModifiedEvent.h"
#include "core/framework/Command.h"

// The resource list of a plan side changed; only the views of that plan rebuild.
class ResourceStructureChangedEvent : public ModifiedEvent
{
public:
    explicit ResourceStructureChangedEvent(PlanKey context) : context_(context) {}
    PlanKey GetContext() const { return context_; }

private:
    PlanKey context_;
};
