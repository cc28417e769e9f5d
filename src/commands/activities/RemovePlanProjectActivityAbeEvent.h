/*
 * Carries a task and an Abe to the handlers of the event as plain pointers; it deletes neither, so
 * both must outlive the handling.
 */
#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class ProjectActivityAbe;

// An Abe left a plan project.
class RemovePlanProjectActivityAbeEvent : public Event
{
public:
    RemovePlanProjectActivityAbeEvent(Task* task, ProjectActivityAbe<Time>* activity)
        : task_(task), activity_(activity)
    {
    }
    Task* GetTask() const { return task_; }
    ProjectActivityAbe<Time>* GetAbe() const { return activity_; }

private:
    Task* task_;
    ProjectActivityAbe<Time>* activity_;
};
