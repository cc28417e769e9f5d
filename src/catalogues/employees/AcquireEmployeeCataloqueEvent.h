#pragma once

#include "core/events/Event.h"

// A work-team editor exists: the employee catalogue drags its rows to it.
class AcquireEmployeeCataloqueEvent : public Event
{
};
