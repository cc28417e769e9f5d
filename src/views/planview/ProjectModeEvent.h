#pragma once

#include "core/events/Event.h"

class PlanInstance;

// Project mode of the activity plan was switched on or off.
class ProjectModeEvent : public Event
{
public:
    ProjectModeEvent(PlanInstance* plan, int on) : plan_(plan), on_(on) {}
    PlanInstance* GetPlan() const { return plan_; }
    int IsOn() const { return on_; }

private:
    PlanInstance* plan_; // not owned
    int on_;
};
