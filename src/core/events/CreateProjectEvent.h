#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// A plan project is now in the open plan.
class CreateProjectEvent : public Event
{
public:
    explicit CreateProjectEvent(Project<Time>* project) : project_(project) {}
    Project<Time>* GetProject() const { return project_; }

private:
    Project<Time>* project_;
};
