#pragma once

#include "core/events/Event.h"

class CWnd;

// Asks the view to repaint one row once the current model change is over.
class RedrawItemEvent : public Event
{
public:
    RedrawItemEvent(CWnd* view, int rowKey) : view_(view), rowKey_(rowKey) {}
    // The window of the view meant, as its GetWindow answers it.
    CWnd* GetView() const { return view_; }
    int GetRowKey() const { return rowKey_; }

private:
    CWnd* view_; // not owned
    int rowKey_;
};
