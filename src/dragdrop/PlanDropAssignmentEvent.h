#pragma once

#include "core/Event.h"
#include "core/ModelForward.h"

// An employee was dropped on a requirement of the open plan: the activity item whose assignments
// changed and the duty that now covers them.
class PlanDropAssignmentEvent : public Event
{
public:
    PlanDropAssignmentEvent(PlanItem<Task, Resource, Time>* item, PlanItem<Resource, Task, Time>* duty)
        : item_(item), duty_(duty)
    {
    }
    PlanItem<Task, Resource, Time>* GetPlanItem() const { return item_; }
    PlanItem<Resource, Task, Time>* GetDuty() const { return duty_; }

private:
    PlanItem<Task, Resource, Time>* item_; // not owned
    PlanItem<Resource, Task, Time>* duty_; // not owned
};
