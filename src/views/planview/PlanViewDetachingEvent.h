#pragma once

#include "core/events/Event.h"

class IPlanView;

// A plan view is about to let its columns, rows and graphics go, for a rebuild or because its plan
// or window goes: whatever recorded parts of them (a print preview) ends first.
class PlanViewDetachingEvent : public Event
{
public:
    explicit PlanViewDetachingEvent(IPlanView* view) : view_(view) {}
    IPlanView* GetView() const { return view_; }

private:
    IPlanView* view_; // not owned
};
