#pragma once

#include "core/events/Event.h"

class StampProtocol;
class VagtType;

// A duty view started stamping a duty type: the catalogue follows the stamper's protocol and
// selects the duty type.
class VagtStamperModeEvent : public Event
{
public:
    VagtStamperModeEvent(StampProtocol* protocol, VagtType* dutyType)
        : protocol_(protocol), dutyType_(dutyType)
    {
    }
    StampProtocol* GetProtocol() const { return protocol_; }
    VagtType* GetVagtType() const { return dutyType_; }

private:
    StampProtocol* protocol_; // not owned
    VagtType* dutyType_;      // not owned
};
