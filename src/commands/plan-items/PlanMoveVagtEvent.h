#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// A plan duty's assignments or shape changed.
class PlanMoveVagtEvent : public Event
{
public:
    explicit PlanMoveVagtEvent(PlanItem<Resource, Task, Time>* item) : item_(item) {}
    PlanItem<Resource, Task, Time>* GetItem() const { return item_; }

private:
    PlanItem<Resource, Task, Time>* item_;
};
