#pragma once

#include "core/events/Event.h"

// A service added the employee with this id.
class DBAddResourceEvent : public Event
{
public:
    explicit DBAddResourceEvent(int id) : id_(id) {}
    int GetId() const { return id_; }

private:
    int id_;
};
