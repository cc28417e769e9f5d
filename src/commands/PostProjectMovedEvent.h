#pragma once

#include "core/Event.h"
#include "platform/win/Geometry.h"

// After a project's activities changed: the area their picture covered before the change.
class PostProjectMovedEvent : public Event
{
public:
    explicit PostProjectMovedEvent(const RECT& area) : area_(area) {}
    const RECT& GetArea() const { return area_; }

private:
    RECT area_;
};
