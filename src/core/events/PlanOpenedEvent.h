#pragma once

#include "core/events/Event.h"

// The plan-opening round has returned to the message loop: the plan and every view are built.
class PlanOpenedEvent : public Event
{
};
