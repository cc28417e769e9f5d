#pragma once

#include "core/events/Event.h"

class Resource;

// The vacancy conflict flags of the resource's duties changed.
class ResourceAttributesChangedEvent : public Event
{
public:
    explicit ResourceAttributesChangedEvent(Resource* resource) : resource_(resource) {}
    Resource* GetResource() const { return resource_; }

private:
    Resource* resource_;
};
