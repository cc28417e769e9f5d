#pragma once

#include "core/Event.h"

// The user switched project mode of the activity plan (the "&Projects..." command).
class ToggleProjectModeEvent : public Event
{
};
