#pragma once

// The base of every event. Publishers allocate events; PublishEvent delivers and deletes them.
class Event
{
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    virtual ~Event() = default;
};
