#pragma once

#include "core/events/Event.h"

// The project bars of the open plan were evaluated again; any row may look different.
class PlanProjectsChangedEvent : public Event
{
};
