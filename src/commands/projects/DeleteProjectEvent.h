#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// A plan project left the open plan.
class DeleteProjectEvent : public Event
{
public:
    explicit DeleteProjectEvent(Project<Time>* project) : project_(project) {}
    Project<Time>* GetProject() const { return project_; }

private:
    Project<Time>* project_;
};
