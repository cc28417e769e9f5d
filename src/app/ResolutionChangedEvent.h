#pragma once

#include "core/events/Event.h"

class Resolution;

// A new time resolution is current; views rebuild their columns.
class ResolutionChangedEvent : public Event
{
public:
    explicit ResolutionChangedEvent(Resolution* resolution) : resolution_(resolution) {}
    Resolution* GetResolution() const { return resolution_; }

private:
    Resolution* resolution_;
};
