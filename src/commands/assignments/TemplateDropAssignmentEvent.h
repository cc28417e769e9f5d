#pragma once

#include "core/events/ModifiedEvent.h"
#include "core/framework/ModelForward.h"

// An assignment was dropped between a template activity item and a template duty.
class TemplateDropAssignmentEvent : public ModifiedEvent
{
public:
    TemplateDropAssignmentEvent(PlanItem<Task, Resource, TimeSpan>* item,
                                PlanItem<Resource, Task, TimeSpan>* duty)
        : item_(item), duty_(duty)
    {
    }
    PlanItem<Task, Resource, TimeSpan>* GetItem() const { return item_; }
    PlanItem<Resource, Task, TimeSpan>* GetDuty() const { return duty_; }

private:
    PlanItem<Task, Resource, TimeSpan>* item_;
    PlanItem<Resource, Task, TimeSpan>* duty_;
};
