#pragma once

#include "core/Event.h"

// A page of the employee editor changed its list: the editor has unsaved changes.
class EmployeeDirtyEvent : public Event
{
};
