/*
 * Carries the resource and the duty to the event's receivers. It holds plain pointers and deletes
 * neither, so both must outlive the handling of the event.
 */
#pragma once

#include "core/ModelForward.h"
#include "core/ModifiedEvent.h"

// A plan duty entered the row of a resource.
class PlanAddResourceEvent : public ModifiedEvent
{
public:
    PlanAddResourceEvent(Resource* resource, PlanItem<Resource, Task, Time>* item)
        : resource_(resource), item_(item)
    {
    }
    Resource* GetResource() const { return resource_; }
    PlanItem<Resource, Task, Time>* GetItem() const { return item_; }

private:
    Resource* resource_;
    PlanItem<Resource, Task, Time>* item_;
};
