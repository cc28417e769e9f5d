#pragma once

#include "core/events/Event.h"

// The open plan is about to be destroyed.
class ClosePlanEvent : public Event
{
};
