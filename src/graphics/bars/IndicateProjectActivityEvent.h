#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// Asks the duty rows to show where an activity's work lies, or to stop showing it when asked again.
class IndicateProjectActivityEvent : public Event
{
public:
    explicit IndicateProjectActivityEvent(ProjectActivity<Time>* activity) : activity_(activity) {}
    ProjectActivity<Time>* GetActivity() const { return activity_; }

private:
    ProjectActivity<Time>* activity_; // not owned
};
