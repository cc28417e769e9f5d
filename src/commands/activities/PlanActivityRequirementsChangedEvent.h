#pragma once

#include "core/events/ModifiedEvent.h"
#include "core/framework/ModelForward.h"

// The competence requirements of a plan project activity changed, and with them the requirements of
// its items: what counts the staff the plan asks for counts again.
class PlanActivityRequirementsChangedEvent : public ModifiedEvent
{
public:
    explicit PlanActivityRequirementsChangedEvent(ProjectActivity<Time>* activity) : activity_(activity) {}
    ProjectActivity<Time>* GetActivity() const { return activity_; }

private:
    ProjectActivity<Time>* activity_;
};
