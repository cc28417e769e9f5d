/*
 * Carries the changed Task-side item to listeners; PlanSideEvents selects it as Move for Time
 * plans.
 */
#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// A plan activity's assignments or shape changed.
class PlanMoveActivityEvent : public Event
{
public:
    explicit PlanMoveActivityEvent(PlanItem<Task, Resource, Time>* item) : item_(item) {}
    PlanItem<Task, Resource, Time>* GetItem() const { return item_; }

private:
    // Not owned; this class never frees it.
    PlanItem<Task, Resource, Time>* item_;
};
