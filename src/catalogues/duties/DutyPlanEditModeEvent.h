#pragma once

#include "core/events/Event.h"

class VagtType;

// The duty type catalogue's pen button or selection changed, or the catalogue closed: the pen
// state and the duty type that drawing on an employee row creates.
class DutyPlanEditModeEvent : public Event
{
public:
    DutyPlanEditModeEvent(int pen, VagtType* dutyType) : pen_(pen), dutyType_(dutyType) {}
    int GetPen() const { return pen_; }
    VagtType* GetVagtType() const { return dutyType_; }

private:
    int pen_;
    VagtType* dutyType_; // not owned
};
