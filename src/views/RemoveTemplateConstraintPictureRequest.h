#pragma once

#include "core/Event.h"

class PlanInstance;

// The view of the project template is to drop its constraint lines.
class RemoveTemplateConstraintPictureRequest : public Event
{
public:
    explicit RemoveTemplateConstraintPictureRequest(PlanInstance* plan) : plan_(plan) {}
    PlanInstance* GetPlan() const { return plan_; }

private:
    PlanInstance* plan_; // not owned
};
