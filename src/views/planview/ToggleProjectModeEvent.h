#pragma once

#include "core/events/Event.h"

// The user switched project mode of the activity plan (the "&Projects..." command).
class ToggleProjectModeEvent : public Event
{
};
