#pragma once

#include "core/events/Event.h"

// An activity plan view was rebuilt and holds no graphics it was not built with.
class PlanRefreshedEvent : public Event
{
};
