#pragma once

#include "core/events/Event.h"
#include "platform/win/base/Geometry.h"

class IPlanView;

// The named view shows a selection over the rectangle: left and right are days, top and bottom
// row sequence numbers.
class SetSelectionEvent : public Event
{
public:
    SetSelectionEvent(IPlanView* view, const RECT& selection) : view_(view), selection_(selection) {}
    IPlanView* GetView() const { return view_; }
    const RECT& GetSelection() const { return selection_; }

private:
    IPlanView* view_; // not owned
    RECT selection_;
};
