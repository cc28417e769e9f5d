#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// A project-template window switched the drawing of its template's constraint network.
class TemplatePertModeEvent : public Event
{
public:
    TemplatePertModeEvent(PlanInstance* plan, int on, Project<TimeSpan>* project)
        : plan_(plan), on_(on), project_(project)
    {
    }
    PlanInstance* GetPlan() const { return plan_; }
    int IsOn() const { return on_; }
    Project<TimeSpan>* GetProject() const { return project_; }

private:
    PlanInstance* plan_; // not owned
    int on_;
    Project<TimeSpan>* project_; // not owned
};
