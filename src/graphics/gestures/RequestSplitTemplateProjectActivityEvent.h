#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// The user asked to split an activity of a project template (plain or Abe) and is to pick the day.
class RequestSplitTemplateProjectActivityEvent : public Event
{
public:
    explicit RequestSplitTemplateProjectActivityEvent(ProjectActivity<TimeSpan>* activity)
        : activity_(activity)
    {
    }
    ProjectActivity<TimeSpan>* GetActivity() const { return activity_; }

private:
    ProjectActivity<TimeSpan>* activity_; // not owned
};
