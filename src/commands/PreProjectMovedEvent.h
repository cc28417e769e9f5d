#pragma once

#include "core/Event.h"
#include "platform/win/Geometry.h"

// Before a project's activities change: the activity views write into the area the bounding
// rectangle of their picture, in logical units.
class PreProjectMovedEvent : public Event
{
public:
    explicit PreProjectMovedEvent(RECT* area) : area_(area) {}
    RECT* GetArea() const { return area_; }

private:
    RECT* area_;
};
