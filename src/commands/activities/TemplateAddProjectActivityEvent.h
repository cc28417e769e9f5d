/*
 * Carries a task and a template activity, timed in spans and not in calendar time, to the handlers
 * of the event; it deletes neither of them.
 */
#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class ProjectActivity;

// A plain activity entered a project template.
class TemplateAddProjectActivityEvent : public Event
{
public:
    TemplateAddProjectActivityEvent(Task* task, ProjectActivity<TimeSpan>* activity)
        : task_(task), activity_(activity)
    {
    }
    Task* GetTask() const { return task_; }
    ProjectActivity<TimeSpan>* GetActivity() const { return activity_; }

private:
    Task* task_;
    ProjectActivity<TimeSpan>* activity_;
};
