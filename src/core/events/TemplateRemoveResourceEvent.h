/*
 * Carries a resource and the item that left its row to subscribers. The event deletes neither, so
 * whoever removed the item must keep it alive until delivery ends.
 */
#pragma once

#include "core/events/ModifiedEvent.h"
#include "core/framework/ModelForward.h"

// A template duty left the row of a resource.
class TemplateRemoveResourceEvent : public ModifiedEvent
{
public:
    TemplateRemoveResourceEvent(Resource* resource, PlanItem<Resource, Task, TimeSpan>* item)
        : resource_(resource), item_(item)
    {
    }
    Resource* GetResource() const { return resource_; }
    PlanItem<Resource, Task, TimeSpan>* GetItem() const { return item_; }

private:
    Resource* resource_;
    PlanItem<Resource, Task, TimeSpan>* item_;
};
