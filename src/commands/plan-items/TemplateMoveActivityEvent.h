/*
 * Carries a changed activity on the TimeSpan scale to the listeners; the event holds a plain
 * pointer and never frees the item.
 */
#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// A template activity's assignments or shape changed.
class TemplateMoveActivityEvent : public Event
{
public:
    explicit TemplateMoveActivityEvent(PlanItem<Task, Resource, TimeSpan>* item) : item_(item) {}
    PlanItem<Task, Resource, TimeSpan>* GetItem() const { return item_; }

private:
    PlanItem<Task, Resource, TimeSpan>* item_;
};
