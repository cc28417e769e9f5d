#pragma once

#include "core/events/Event.h"

class ObjectExtensionProtocol;

// Runs the object extension of the kind on one object, through the kind's protocol object.
class ObjectExtensionCommandEvent : public Event
{
public:
    ObjectExtensionCommandEvent(int kind, int id, ObjectExtensionProtocol* protocol)
        : kind_(kind), id_(id), protocol_(protocol)
    {
    }
    int GetKind() const { return kind_; }
    int GetId() const { return id_; }
    ObjectExtensionProtocol* GetProtocol() const { return protocol_; }

private:
    int kind_;
    int id_;
    ObjectExtensionProtocol* protocol_; // not owned
};
