#pragma once

#include "core/events/Event.h"

class PlanInstance;

// A template's plan is about to be destroyed with its window; what holds parts of it lets go.
class CloseTemplatePlanEvent : public Event
{
public:
    explicit CloseTemplatePlanEvent(PlanInstance* plan) : plan_(plan) {}
    PlanInstance* GetPlan() const { return plan_; }

private:
    PlanInstance* plan_;
};
