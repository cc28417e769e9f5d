#pragma once

#include "core/events/Event.h"

// A plan has been opened and installed as the open plan.
class OpenPlanEvent : public Event
{
};
