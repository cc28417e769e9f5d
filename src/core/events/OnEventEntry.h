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
    // Nonzero when the entry took the event; whether it takes one depends on the event's class
    // alone, so a subscriber may remember the classes none of its entries takes.
    virtual int Handle(Event* event) = 0;
};
