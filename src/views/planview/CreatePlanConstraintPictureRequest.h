#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// The activity plan view is to draw the constraint lines of the project (none for null).
class CreatePlanConstraintPictureRequest : public Event
{
public:
    explicit CreatePlanConstraintPictureRequest(Project<Time>* project) : project_(project) {}
    Project<Time>* GetProject() const { return project_; }

private:
    Project<Time>* project_; // not owned
};
