#pragma once

#include "core/events/Event.h"

class IPlanView;

// Asks the view's picture to select all cells of one row's line.
class SelectRowEvent : public Event
{
public:
    SelectRowEvent(IPlanView* view, int rowKey) : view_(view), rowKey_(rowKey) {}
    IPlanView* GetView() const { return view_; }
    int GetRowKey() const { return rowKey_; }

private:
    IPlanView* view_; // not owned
    int rowKey_;
};
