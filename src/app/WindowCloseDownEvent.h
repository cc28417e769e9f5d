#pragma once

#include "core/events/Event.h"

class CWnd;

// A floating list or catalogue window closes: the editors it opened close with it.
class WindowCloseDownEvent : public Event
{
public:
    explicit WindowCloseDownEvent(CWnd* window) : window_(window) {}
    CWnd* GetWindow() const { return window_; }

private:
    CWnd* window_; // not owned
};
