#pragma once

#include "core/events/Event.h"

// The demand or supply of staff of the open plan changed.
class ResourceSituationChangedEvent : public Event
{
};
