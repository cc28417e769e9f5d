#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// The user asked to draw overtime onto an activity of the open plan.
class RequestAssignOvertimeEvent : public Event
{
public:
    explicit RequestAssignOvertimeEvent(ProjectActivity<Time>* activity) : activity_(activity) {}
    ProjectActivity<Time>* GetActivity() const { return activity_; }

private:
    ProjectActivity<Time>* activity_; // not owned
};
