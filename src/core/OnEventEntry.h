#pragma once

class Event;

// One row of a subscriber's table of handled event classes.
class OnEventEntry
{
public:
    OnEventEntry() = default;
    OnEventEntry(const OnEventEntry&) = delete;
    OnEventEntry& operator=(const OnEventEntry&) = delete;
    virtual ~OnEventEntry() = default;
    // Nonzero when the entry took the event.
    virtual int Handle(Event* event) = 0;
};
