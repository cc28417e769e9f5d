#pragma once

#include "core/events/Event.h"

// The work-team editor closed; accepted is 1 when OK stored the work team shown last.
class DialogWorkTeamClosed : public Event
{
public:
    explicit DialogWorkTeamClosed(int accepted) : accepted_(accepted) {}
    int IsAccepted() const { return accepted_; }

private:
    int accepted_;
};
