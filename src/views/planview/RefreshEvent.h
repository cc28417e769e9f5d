#pragma once

#include "core/events/Event.h"

class IPlanView;

// Asks the named view to rebuild itself once the current change is over. The view set its refresh
// pending flag before posting this and clears it after the rebuild.
class RefreshEvent : public Event
{
public:
    explicit RefreshEvent(IPlanView* view) : view_(view) {}
    IPlanView* GetView() const { return view_; }

private:
    IPlanView* view_; // not owned
};
