#pragma once

#include "core/events/Event.h"

class IPlanView;

// Repaints one row of the posting view after the model change that asked for it.
class DoRedrawItemEvent : public Event
{
public:
    DoRedrawItemEvent(IPlanView* view, int rowKey) : view_(view), rowKey_(rowKey) {}
    IPlanView* GetView() const { return view_; }
    int GetRowKey() const { return rowKey_; }

private:
    IPlanView* view_; // not owned
    int rowKey_;
};
