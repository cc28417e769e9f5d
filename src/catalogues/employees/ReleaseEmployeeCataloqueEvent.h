#pragma once

#include "core/events/Event.h"

// The work-team editor is gone: the employee catalogue's drags go to the duty plan again.
class ReleaseEmployeeCataloqueEvent : public Event
{
};
