#pragma once

#include "core/events/Event.h"
#include "core/framework/Command.h"
#include "platform/win/base/Geometry.h"

// After a project's activities changed: the area their constraint lines covered before the change.
class PostProjectMovedEvent : public Event
{
public:
    PostProjectMovedEvent(PlanKey context, const RECT& area) : context_(context), area_(area) {}
    // The plan whose project moved; only its views take part.
    PlanKey GetContext() const { return context_; }
    const RECT& GetArea() const { return area_; }

private:
    PlanKey context_;
    RECT area_;
};
