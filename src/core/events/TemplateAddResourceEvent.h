/*
 * Carries a resource and the item that entered its row to subscribers. Neither pointer is owned or
 * checked for null, so both must stay valid throughout the delivery.
 */
#pragma once

#include "core/events/ModifiedEvent.h"
#include "core/framework/ModelForward.h"

// A template duty entered the row of a resource.
class TemplateAddResourceEvent : public ModifiedEvent
{
public:
    TemplateAddResourceEvent(Resource* resource, PlanItem<Resource, Task, TimeSpan>* item)
        : resource_(resource), item_(item)
    {
    }
    Resource* GetResource() const { return resource_; }
    PlanItem<Resource, Task, TimeSpan>* GetItem() const { return item_; }

private:
    Resource* resource_;
    PlanItem<Resource, Task, TimeSpan>* item_;
};
