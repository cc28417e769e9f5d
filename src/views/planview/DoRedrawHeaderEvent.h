#pragma once

#include "core/events/Event.h"
#include "platform/win/base/WinTypes.h"

// Repaints one row header of the posting view's window after the model change that asked for it.
class DoRedrawHeaderEvent : public Event
{
public:
    DoRedrawHeaderEvent(HWND window, int rowKey) : window_(window), rowKey_(rowKey) {}
    HWND GetWindow() const { return window_; }
    int GetRowKey() const { return rowKey_; }

private:
    HWND window_;
    int rowKey_;
};
