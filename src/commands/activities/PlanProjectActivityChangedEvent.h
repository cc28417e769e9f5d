#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

// Something of a plan project activity that its bar shows changed: its flags, its materials, its
// decision points or constraints; the bars of the activity bring themselves up to date.
class PlanProjectActivityChangedEvent : public Event
{
public:
    explicit PlanProjectActivityChangedEvent(ProjectActivity<Time>* activity) : activity_(activity) {}
    ProjectActivity<Time>* GetActivity() const { return activity_; }

private:
    ProjectActivity<Time>* activity_;
};
