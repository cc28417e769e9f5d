#pragma once

#include "core/events/Event.h"

// A rubber band began: every view drops its multi-selection.
class SelectPlanItemEvent : public Event
{
};
