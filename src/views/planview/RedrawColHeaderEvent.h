#pragma once

#include "core/events/Event.h"

class CWnd;

// Asks the view to repaint its column headers once the current change is over.
class RedrawColHeaderEvent : public Event
{
public:
    RedrawColHeaderEvent(CWnd* view, int column) : view_(view), column_(column) {}
    // The window of the view meant, as its GetWindow answers it.
    CWnd* GetView() const { return view_; }
    int GetColumn() const { return column_; }

private:
    CWnd* view_; // not owned
    int column_;
};
