#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// The activities of a plan project changed.
class PlanProjectChangedEvent : public Event
{
public:
    explicit PlanProjectChangedEvent(Project<Time>* project) : project_(project) {}
    Project<Time>* GetProject() const { return project_; }

private:
    Project<Time>* project_;
};
