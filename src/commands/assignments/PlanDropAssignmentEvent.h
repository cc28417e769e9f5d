#pragma once

#include "core/events/ModifiedEvent.h"
#include "core/framework/ModelForward.h"

// An assignment was dropped between a plan activity item and a duty: both bars are rebuilt.
class PlanDropAssignmentEvent : public ModifiedEvent
{
public:
    PlanDropAssignmentEvent(PlanItem<Task, Resource, Time>* item, PlanItem<Resource, Task, Time>* duty)
        : item_(item), duty_(duty)
    {
    }
    PlanItem<Task, Resource, Time>* GetItem() const { return item_; }
    PlanItem<Resource, Task, Time>* GetDuty() const { return duty_; }

private:
    PlanItem<Task, Resource, Time>* item_;
    PlanItem<Resource, Task, Time>* duty_;
};
