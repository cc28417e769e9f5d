#pragma once

#include "core/events/Event.h"

// The base of the events that say that plan content was modified.
class ModifiedEvent : public Event
{
};
