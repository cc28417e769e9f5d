#pragma once

#include "core/Event.h"
#include "core/ModelForward.h"

// An employee was dropped on a requirement of a project template: the template item whose
// assignments changed and the template duty that now covers them.
class TemplateDropAssignmentEvent : public Event
{
public:
    TemplateDropAssignmentEvent(PlanItem<Task, Resource, TimeSpan>* item,
                                PlanItem<Resource, Task, TimeSpan>* duty)
        : item_(item), duty_(duty)
    {
    }
    PlanItem<Task, Resource, TimeSpan>* GetPlanItem() const { return item_; }
    PlanItem<Resource, Task, TimeSpan>* GetDuty() const { return duty_; }

private:
    PlanItem<Task, Resource, TimeSpan>* item_; // not owned
    PlanItem<Resource, Task, TimeSpan>* duty_; // not owned
};
