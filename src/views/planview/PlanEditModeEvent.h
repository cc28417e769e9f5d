#pragma once

#include "core/events/Event.h"

// The project list's "Pen" check box was switched: nonzero while new activities are drawn.
class PlanEditModeEvent : public Event
{
public:
    explicit PlanEditModeEvent(int pen) : pen_(pen) {}
    int GetPen() const { return pen_; }

private:
    int pen_;
};
