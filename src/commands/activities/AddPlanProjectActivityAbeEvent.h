/*
 * Carries the task and the Abe to the receivers as plain pointers; it owns neither, so both must
 * live for as long as the event is handled.
 */
#pragma once

#include "core/events/Event.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class ProjectActivityAbe;

// An Abe entered a plan project.
class AddPlanProjectActivityAbeEvent : public Event
{
public:
    AddPlanProjectActivityAbeEvent(Task* task, ProjectActivityAbe<Time>* activity)
        : task_(task), activity_(activity)
    {
    }
    Task* GetTask() const { return task_; }
    ProjectActivityAbe<Time>* GetAbe() const { return activity_; }

private:
    Task* task_;
    ProjectActivityAbe<Time>* activity_;
};
