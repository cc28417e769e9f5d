#pragma once

#include "core/events/Event.h"

class CWnd;

// Widens one column of the view to its cell area, or gives the columns their width back.
class ExpandColHeaderEvent : public Event
{
public:
    ExpandColHeaderEvent(CWnd* view, int column) : view_(view), column_(column) {}
    // The window of the view meant, as its GetWindow answers it.
    CWnd* GetView() const { return view_; }
    int GetColumn() const { return column_; }

private:
    CWnd* view_; // not owned
    int column_;
};
