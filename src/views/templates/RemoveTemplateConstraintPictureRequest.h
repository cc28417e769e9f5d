#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// The window of the template is to drop its constraint lines.
class RemoveTemplateConstraintPictureRequest : public Event
{
public:
    explicit RemoveTemplateConstraintPictureRequest(PlanInstance* plan) : plan_(plan) {}
    PlanInstance* GetPlanInstance() const { return plan_; }

private:
    PlanInstance* plan_; // not owned
};
