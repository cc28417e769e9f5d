#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// The constraint network of a plan project is drawn from now on (1), or no longer (0).
class PlanPertModeEvent : public Event
{
public:
    PlanPertModeEvent(int on, Project<Time>* project) : on_(on), project_(project) {}
    int IsOn() const { return on_; }
    // May be null.
    Project<Time>* GetProject() const { return project_; }

private:
    int on_;
    Project<Time>* project_; // not owned
};
