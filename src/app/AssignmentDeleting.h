#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

class ActualPlan;
class CompositeCommand;

// The menu entries that remove assignments each build one command over the plan's two sides and
// run it through the plan's history. A null plan does nothing.

// A task row of the activity plan or of a project template: every assignment of the task's items.
void RunDeleteTaskAssignments(Plan<Time>* plan, Task* task);
void RunDeleteTemplateTaskAssignments(Plan<TimeSpan>* plan, Task* task);
// An employee row of the duty plan or of a template: every assignment of the employee's duties.
void RunDeleteResourceAssignments(Plan<Time>* plan, Resource* resource);
void RunDeleteTemplateResourceAssignments(Plan<TimeSpan>* plan, Resource* resource);

// A column of the activity plan: the assignments of every day from the period's first day up to
// its end, undone as one step.
void RunDeleteColumnAssignments(ActualPlan* plan, const Range<Time>& period);
// The command the column entry runs, one child per day; not run yet, owned by the caller.
CompositeCommand* MakeDeleteColumnAssignmentsCommand(ActualPlan& plan, const Range<Time>& period);

// The Functions menu's entries over the whole open plan.
void RunDeleteAllAssignments(ActualPlan* plan);
void RunDeleteAutoAssignments(ActualPlan* plan);
