#pragma once

#include "core/events/Event.h"

// A page of the work-team editor changed its rows: the editor has unsaved changes.
class WorkTeamDirtyEvent : public Event
{
};
