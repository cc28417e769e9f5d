#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// The title, colour or other attributes of a project of the open plan were edited.
class ProjectAttribChangedEvent : public Event
{
public:
    explicit ProjectAttribChangedEvent(Project<Time>* project) : project_(project) {}
    Project<Time>* GetProject() const { return project_; }

private:
    Project<Time>* project_; // not owned
};
