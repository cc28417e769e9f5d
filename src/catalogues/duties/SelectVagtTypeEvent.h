#pragma once

#include "core/events/Event.h"

class VagtStamperSource;
class VagtType;

// The duty type catalogue's stamp button was checked for a duty type: the duty views start
// stamping it, each registering its state with the catalogue's source.
class SelectVagtTypeEvent : public Event
{
public:
    SelectVagtTypeEvent(VagtType* dutyType, VagtStamperSource* source) : dutyType_(dutyType), source_(source)
    {
    }
    VagtType* GetVagtType() const { return dutyType_; }
    VagtStamperSource* GetSource() const { return source_; }

private:
    VagtType* dutyType_;        // not owned
    VagtStamperSource* source_; // not owned
};
