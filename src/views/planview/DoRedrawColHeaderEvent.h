#pragma once

#include "core/events/Event.h"
#include "platform/win/base/WinTypes.h"

// Repaints one column header of the posting view's window after the model change that asked for it;
// the column is the value the redraw request carried.
class DoRedrawColHeaderEvent : public Event
{
public:
    DoRedrawColHeaderEvent(HWND window, int column) : window_(window), column_(column) {}
    HWND GetWindow() const { return window_; }
    int GetColumn() const { return column_; }

private:
    HWND window_;
    int column_;
};
