#pragma once

#include "core/events/Event.h"

// A page of the employee editor changed its list: the editor has unsaved changes.
class EmployeeDirtyEvent : public Event
{
};
