#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// The window of the template is to draw the constraint lines of the template's project.
class CreateTemplateConstraintPictureRequest : public Event
{
public:
    CreateTemplateConstraintPictureRequest(PlanInstance* plan, Project<TimeSpan>* project)
        : plan_(plan), project_(project)
    {
    }
    PlanInstance* GetPlanInstance() const { return plan_; }
    Project<TimeSpan>* GetProject() const { return project_; }

private:
    PlanInstance* plan_;         // not owned
    Project<TimeSpan>* project_; // not owned
};
