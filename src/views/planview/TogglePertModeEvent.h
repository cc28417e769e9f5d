#pragma once

#include "core/events/Event.h"

// The user switched the PERT drawing of the current project (the project list's PERT button).
class TogglePertModeEvent : public Event
{
};
