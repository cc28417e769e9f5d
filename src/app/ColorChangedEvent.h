#pragma once

#include "core/events/Event.h"

// A colour option changed: every plan view repaints.
class ColorChangedEvent : public Event
{
};
