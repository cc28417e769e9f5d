#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// The user asked to split an activity of the open plan (plain or Abe) and is to pick the day.
class RequestSplitPlanProjectActivityEvent : public Event
{
public:
    explicit RequestSplitPlanProjectActivityEvent(ProjectActivity<Time>* activity) : activity_(activity) {}
    ProjectActivity<Time>* GetActivity() const { return activity_; }

private:
    ProjectActivity<Time>* activity_; // not owned
};
