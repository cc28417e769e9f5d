#pragma once

#include "core/events/Event.h"

// A service changed the stored object with this id.
class DBObjectChangedEvent : public Event
{
public:
    explicit DBObjectChangedEvent(int id) : id_(id) {}
    int GetId() const { return id_; }

private:
    int id_;
};
