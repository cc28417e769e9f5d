#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class ProjectActivity;

// A plain activity entered a project of the open plan.
class PlanAddProjectActivityEvent : public Event
{
public:
    PlanAddProjectActivityEvent(Task* task, ProjectActivity<Time>* activity)
        : task_(task), activity_(activity)
    {
    }
    Task* GetTask() const { return task_; }
    ProjectActivity<Time>* GetActivity() const { return activity_; }

private:
    Task* task_;
    ProjectActivity<Time>* activity_;
};
