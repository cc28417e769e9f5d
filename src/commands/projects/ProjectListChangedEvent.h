#pragma once

#include "core/events/Event.h"

// The projects of a plan or template were exchanged as a whole: the project list window refreshes.
class ProjectListChangedEvent : public Event
{
public:
    ProjectListChangedEvent() = default;
};
