#pragma once

#include "core/events/Event.h"

// What the project bars of the open plan show changed as a whole (the progress date, say).
class ProjectPlanChangedEvent : public Event
{
};
