#pragma once

#include "core/Event.h"

// A colour option changed: every plan view repaints.
class ColorChangedEvent : public Event
{
};
