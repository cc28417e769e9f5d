/*
 * Implements the event factories in two ways. Three of those for plain activities go through a
 * visitor, so the activity's kind decides whether an event results; the others construct their
 * event directly. Each hands back a newly allocated event that the caller must pass on or delete.
 */
#include "commands/activities/ProjectActivityEvents.h"

#include "commands/activities/DoCreateProjectActivityEvent.h"
#include "core/projects/ProjectActivity.h"

namespace
{
// Runs a visitor of the given type over the activity and returns what it made, which can be null.
// The visitor lives on the stack, but the event is on the heap and outlives it. The activity
// itself must not be null.
template <class Visitor, class TimeT> auto MadeBy(Task* task, ProjectActivity<TimeT>* activity)
{
    Visitor visitor(task);
    activity->Accept(visitor);
    return visitor.GetResult();
}
} // namespace

// The visitor type fixes both the event class and the time type, here a plan event over Time.
PlanAddProjectActivityEvent* NewPlanAddProjectActivityEvent(Task* task, ProjectActivity<Time>* activity)
{
    return MadeBy<DoCreatePlanAddProjectActivityEvent>(task, activity);
}

TemplateAddProjectActivityEvent* NewTemplateAddProjectActivityEvent(Task* task,
                                                                    ProjectActivity<TimeSpan>* activity)
{
    return MadeBy<DoCreateTemplateAddProjectActivityEvent>(task, activity);
}

PlanRemoveProjectActivityEvent* NewPlanRemoveProjectActivityEvent(Task* task, ProjectActivity<Time>* activity)
{
    return MadeBy<DoCreatePlanRemoveProjectActivityEvent>(task, activity);
}

// Constructed without a visit, so the result does not depend on the kind of activity and is not
// null.
TemplateRemoveProjectActivityEvent* NewTemplateRemoveProjectActivityEvent(Task* task,
                                                                          ProjectActivity<TimeSpan>* activity)
{
    return new TemplateRemoveProjectActivityEvent(task, activity);
}

// From here on the parameter type already says that it is an Abe, so no visit is needed to find
// out.
AddPlanProjectActivityAbeEvent* NewAddPlanProjectActivityAbeEvent(Task* task, ProjectActivityAbe<Time>* abe)
{
    return new AddPlanProjectActivityAbeEvent(task, abe);
}

RemovePlanProjectActivityAbeEvent* NewRemovePlanProjectActivityAbeEvent(Task* task,
                                                                        ProjectActivityAbe<Time>* abe)
{
    return new RemovePlanProjectActivityAbeEvent(task, abe);
}

// Takes just the task and the Abe; no earlier position is passed along.
MovePlanProjectActivityAbeEvent* NewMovePlanProjectActivityAbeEvent(Task* task, ProjectActivityAbe<Time>* abe)
{
    return new MovePlanProjectActivityAbeEvent(task, abe);
}

AddTemplateProjectActivityAbeEvent* NewAddTemplateProjectActivityAbeEvent(Task* task,
                                                                          ProjectActivityAbe<TimeSpan>* abe)
{
    return new AddTemplateProjectActivityAbeEvent(task, abe);
}

RemoveTemplateProjectActivityAbeEvent*
NewRemoveTemplateProjectActivityAbeEvent(Task* task, ProjectActivityAbe<TimeSpan>* abe)
{
    return new RemoveTemplateProjectActivityAbeEvent(task, abe);
}

MoveTemplateProjectActivityAbeEvent* NewMoveTemplateProjectActivityAbeEvent(Task* task,
                                                                            ProjectActivityAbe<TimeSpan>* abe)
{
    return new MoveTemplateProjectActivityAbeEvent(task, abe);
}
