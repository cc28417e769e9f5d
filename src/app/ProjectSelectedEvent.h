#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// The project list's selection changed; null when nothing is selected.
class ProjectSelectedEvent : public Event
{
public:
    explicit ProjectSelectedEvent(Project<Time>* project) : project_(project) {}
    Project<Time>* GetProject() const { return project_; }

private:
    Project<Time>* project_; // not owned
};
