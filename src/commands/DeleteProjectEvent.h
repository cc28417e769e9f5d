#pragma once

#include "core/Event.h"
#include "core/ModelForward.h"

// A plan project left the open plan.
class DeleteProjectEvent : public Event
{
public:
    explicit DeleteProjectEvent(Project<Time>* project) : project_(project) {}
    Project<Time>* GetProject() const { return project_; }

private:
    Project<Time>* project_;
};
