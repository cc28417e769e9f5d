/*
 * Creates an event through a visit, so that the kind of activity decides whether there is one. The
 * caller constructs it with the task, passes it to the activity's Accept and then reads GetResult.
 */
#pragma once

#include "commands/activities/PlanAddProjectActivityEvent.h"
#include "commands/activities/PlanRemoveProjectActivityEvent.h"
#include "commands/activities/TemplateAddProjectActivityEvent.h"
#include "core/projects/ProjectActivityVisitor.h"

// Makes the event E for a plain activity and none for an Abe.
template <class E, class TimeT> class DoCreateProjectActivityEvent : public ProjectActivityVisitor<TimeT>
{
public:
    explicit DoCreateProjectActivityEvent(Task* task) : task_(task) {}
    int VisitProjectActivity(ProjectActivity<TimeT>& activity) override
    {
        // The visitor does not delete the event, so whoever reads the result has to take it over.
        result_ = new E(task_, &activity);
        return 1;
    }
    E* GetResult() const { return result_; }

private:
    Task* task_;
    // Stays null unless VisitProjectActivity is reached.
    E* result_ = nullptr;
};

using DoCreatePlanAddProjectActivityEvent = DoCreateProjectActivityEvent<PlanAddProjectActivityEvent, Time>;
using DoCreateTemplateAddProjectActivityEvent =
    DoCreateProjectActivityEvent<TemplateAddProjectActivityEvent, TimeSpan>;
using DoCreatePlanRemoveProjectActivityEvent =
    DoCreateProjectActivityEvent<PlanRemoveProjectActivityEvent, Time>;
