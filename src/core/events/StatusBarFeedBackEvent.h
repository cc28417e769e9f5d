#pragma once

#include "core/events/Event.h"

#include <string>

// A gesture's status text for the message pane of the status bar.
class StatusBarFeedBackEvent : public Event
{
public:
    explicit StatusBarFeedBackEvent(const char* text) : text_(text ? text : "") {}
    const char* GetText() const { return text_.c_str(); }

private:
    std::string text_;
};
