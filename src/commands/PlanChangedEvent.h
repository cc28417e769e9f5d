#pragma once

#include "core/Event.h"

class PlanInstance;

// Much of a plan changed at once: the views rebuild from it.
class PlanChangedEvent : public Event
{
public:
    explicit PlanChangedEvent(PlanInstance* plan) : plan_(plan) {}
    PlanInstance* GetPlan() const { return plan_; }

private:
    PlanInstance* plan_;
};
