#pragma once

#include "core/events/Event.h"
#include "core/framework/Command.h"
#include "platform/win/base/Geometry.h"

// Before a project's activities change: the activity views of that plan write into the area the
// bounding rectangle of their constraint lines, in logical units.
class PreProjectMovedEvent : public Event
{
public:
    PreProjectMovedEvent(PlanKey context, RECT* area) : context_(context), area_(area) {}
    // The plan whose project moves; only its views take part.
    PlanKey GetContext() const { return context_; }
    RECT* GetArea() const { return area_; }

private:
    PlanKey context_;
    RECT* area_;
};
