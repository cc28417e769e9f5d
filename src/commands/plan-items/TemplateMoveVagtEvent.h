/*
 * Carries a changed duty on the TimeSpan scale to the listeners; the event holds a plain pointer
 * and never frees the item.
 */
#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// A template duty's assignments or shape changed.
class TemplateMoveVagtEvent : public Event
{
public:
    explicit TemplateMoveVagtEvent(PlanItem<Resource, Task, TimeSpan>* item) : item_(item) {}
    PlanItem<Resource, Task, TimeSpan>* GetItem() const { return item_; }

private:
    PlanItem<Resource, Task, TimeSpan>* item_;
};
