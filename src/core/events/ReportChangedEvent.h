#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// The work sheets registered on the activity changed.
class ReportChangedEvent : public Event
{
public:
    explicit ReportChangedEvent(ProjectActivity<Time>* activity) : activity_(activity) {}
    ProjectActivity<Time>* GetActivity() const { return activity_; }

private:
    ProjectActivity<Time>* activity_;
};
