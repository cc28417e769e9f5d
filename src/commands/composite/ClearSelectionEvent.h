#pragma once

#include "core/events/Event.h"

class IPlanView;

// The multi-selection of the named view is to be dropped.
class ClearSelectionEvent : public Event
{
public:
    explicit ClearSelectionEvent(IPlanView* view) : view_(view) {}
    IPlanView* GetView() const { return view_; }

private:
    IPlanView* view_; // not owned
};
