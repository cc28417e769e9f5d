#pragma once

#include "core/events/Event.h"
#include "platform/win/base/Geometry.h"

class PlanViewPicture;

// A rubber band ended: the picture's cells to select and the client area to repaint.
class SelectRowColEvent : public Event
{
public:
    SelectRowColEvent(PlanViewPicture* target, const RECT& range, const RECT& area)
        : target_(target), range_(range), area_(area)
    {
    }
    PlanViewPicture* GetTarget() const { return target_; }
    const RECT& GetRange() const { return range_; }
    const RECT& GetArea() const { return area_; }

private:
    PlanViewPicture* target_; // not owned
    RECT range_;
    RECT area_;
};
