#pragma once

#include "core/events/ModifiedEvent.h"

class PlanInstance;

// Much of a plan changed at once: the views rebuild from it. Subscribers of ModifiedEvent hear it too.
class PlanChangedEvent : public virtual ModifiedEvent
{
public:
    explicit PlanChangedEvent(PlanInstance* plan) : plan_(plan) {}
    PlanInstance* GetPlan() const { return plan_; }

private:
    PlanInstance* plan_;
};
