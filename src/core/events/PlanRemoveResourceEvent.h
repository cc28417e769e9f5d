/*
 * Carries a resource and the item that left its row to subscribers. Both are plain pointers the
 * event does not own, so they must stay valid throughout the delivery.
 */
#pragma once

#include "core/events/ModifiedEvent.h"
#include "core/framework/ModelForward.h"

// A plan duty left the row of a resource.
class PlanRemoveResourceEvent : public ModifiedEvent
{
public:
    PlanRemoveResourceEvent(Resource* resource, PlanItem<Resource, Task, Time>* item)
        : resource_(resource), item_(item)
    {
    }
    Resource* GetResource() const { return resource_; }
    PlanItem<Resource, Task, Time>* GetItem() const { return item_; }

private:
    Resource* resource_;
    PlanItem<Resource, Task, Time>* item_;
};
