/*
 * Declares one factory for each event and groups them by time type, so that a command template can
 * announce a change without knowing whether it works on a plan or a template. Such a command calls
 * ProjectActivityEvents<TimeT>, and the specialization for its time type forwards to the matching
 * factory and returns the result as a plain Event pointer. That conversion needs the complete
 * event classes, hence the includes in place of forward declarations.
 */
#pragma once

#include "commands/activities/AddPlanProjectActivityAbeEvent.h"
#include "commands/activities/AddTemplateProjectActivityAbeEvent.h"
#include "commands/activities/PlanAddProjectActivityEvent.h"
#include "commands/activities/PlanRemoveProjectActivityEvent.h"
#include "commands/activities/RemovePlanProjectActivityAbeEvent.h"
#include "commands/activities/RemoveTemplateProjectActivityAbeEvent.h"
#include "commands/activities/TemplateAddProjectActivityEvent.h"
#include "commands/activities/TemplateRemoveProjectActivityEvent.h"
#include "commands/activity-dates/MovePlanProjectActivityAbeEvent.h"
#include "commands/activity-dates/MoveTemplateProjectActivityAbeEvent.h"

// The factories of the events that announce activities entering and leaving projects; the
// plain-activity ones answer null for an Abe.
PlanAddProjectActivityEvent* NewPlanAddProjectActivityEvent(Task* task, ProjectActivity<Time>* activity);
// Null if the visit makes no event, so a caller that may hold an Abe has to check.
TemplateAddProjectActivityEvent* NewTemplateAddProjectActivityEvent(Task* task,
                                                                    ProjectActivity<TimeSpan>* activity);
PlanRemoveProjectActivityEvent* NewPlanRemoveProjectActivityEvent(Task* task,
                                                                  ProjectActivity<Time>* activity);
// Makes its event for whatever activity it is given, without a visit.
TemplateRemoveProjectActivityEvent*
NewTemplateRemoveProjectActivityEvent(Task* task, ProjectActivity<TimeSpan>* activity);
// The Abe factories below take the Abe by its own type and do not answer null.
AddPlanProjectActivityAbeEvent* NewAddPlanProjectActivityAbeEvent(Task* task, ProjectActivityAbe<Time>* abe);
RemovePlanProjectActivityAbeEvent* NewRemovePlanProjectActivityAbeEvent(Task* task,
                                                                        ProjectActivityAbe<Time>* abe);
MovePlanProjectActivityAbeEvent* NewMovePlanProjectActivityAbeEvent(Task* task,
                                                                    ProjectActivityAbe<Time>* abe);
AddTemplateProjectActivityAbeEvent* NewAddTemplateProjectActivityAbeEvent(Task* task,
                                                                          ProjectActivityAbe<TimeSpan>* abe);
RemoveTemplateProjectActivityAbeEvent*
NewRemoveTemplateProjectActivityAbeEvent(Task* task, ProjectActivityAbe<TimeSpan>* abe);
MoveTemplateProjectActivityAbeEvent*
NewMoveTemplateProjectActivityAbeEvent(Task* task, ProjectActivityAbe<TimeSpan>* abe);

// The events of one time type, for the commands that are templates over it.
template <class TimeT> struct ProjectActivityEvents;

// The primary template is declared but not defined, so using a time type other than the two
// specialized here fails to compile. Both specializations must offer the same five names, because
// the command templates call them by name for either type.
template <> struct ProjectActivityEvents<Time> {
    // A null from the factory is passed through as a null Event pointer.
    static Event* Add(Task* t, ProjectActivity<Time>* a) { return NewPlanAddProjectActivityEvent(t, a); }
    static Event* Remove(Task* t, ProjectActivity<Time>* a)
    {
        return NewPlanRemoveProjectActivityEvent(t, a);
    }
    // Separate from Add because the event carries the Abe under its own type, which the plain
    // activity pointer would lose.
    static Event* AddAbe(Task* t, ProjectActivityAbe<Time>* a)
    {
        return NewAddPlanProjectActivityAbeEvent(t, a);
    }
    static Event* RemoveAbe(Task* t, ProjectActivityAbe<Time>* a)
    {
        return NewRemovePlanProjectActivityAbeEvent(t, a);
    }
    // Announces a move as one event, with no remove and add pair.
    static Event* MoveAbe(Task* t, ProjectActivityAbe<Time>* a)
    {
        return NewMovePlanProjectActivityAbeEvent(t, a);
    }
};

// The template side, with the same signatures over TimeSpan.
template <> struct ProjectActivityEvents<TimeSpan> {
    static Event* Add(Task* t, ProjectActivity<TimeSpan>* a)
    {
        return NewTemplateAddProjectActivityEvent(t, a);
    }
    // Unlike its counterpart for Time, this yields an event for an Abe passed as a plain activity
    // too.
    static Event* Remove(Task* t, ProjectActivity<TimeSpan>* a)
    {
        return NewTemplateRemoveProjectActivityEvent(t, a);
    }
    static Event* AddAbe(Task* t, ProjectActivityAbe<TimeSpan>* a)
    {
        return NewAddTemplateProjectActivityAbeEvent(t, a);
    }
    // DeleteProjectActivityAbeCommand<TimeSpan> gets its removal event here, and its undo event
    // from AddAbe.
    static Event* RemoveAbe(Task* t, ProjectActivityAbe<TimeSpan>* a)
    {
        return NewRemoveTemplateProjectActivityAbeEvent(t, a);
    }
    static Event* MoveAbe(Task* t, ProjectActivityAbe<TimeSpan>* a)
    {
        return NewMoveTemplateProjectActivityAbeEvent(t, a);
    }
};
