/*
 * Carries bare pointers to a task and a TimeSpan Abe from its maker to whoever reads the event; it
 * frees neither, so both must outlive it.
 */
#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class ProjectActivityAbe;

// An Abe of a template project was moved.
class MoveTemplateProjectActivityAbeEvent : public Event
{
public:
    MoveTemplateProjectActivityAbeEvent(Task* task, ProjectActivityAbe<TimeSpan>* activity)
        : task_(task), activity_(activity)
    {
    }
    Task* GetTask() const { return task_; }
    ProjectActivityAbe<TimeSpan>* GetAbe() const { return activity_; }

private:
    Task* task_;
    ProjectActivityAbe<TimeSpan>* activity_;
};
