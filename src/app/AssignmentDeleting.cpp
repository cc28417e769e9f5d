/*
 * Turns each delete entry into one command object and hands it to DoCommand. The entries for a
 * task or resource row share two templates, which serve both the dated plan and the template plan
 * measured in TimeSpan. The column entry builds a composite first, and that step is exposed
 * separately so a caller can obtain the command without running it.
 */
#include "app/AssignmentDeleting.h"

#include "commands/assignments/DeleteAllAssignmentsCommand.h"
#include "commands/assignments/DeleteAssignmentsAtTimeCommand.h"
#include "commands/assignments/DeleteAssignmentsCommand.h"
#include "commands/assignments/DeleteAutoAssignmentsCommand.h"
#include "commands/composite/CompositeCommand.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"

namespace
{
// The row's own side comes first in both the template arguments and the schemas. The resource
// variant below swaps both pairs together, and they must stay in step.
template <class TimeT> void DeleteTaskAssignments(Plan<TimeT>* plan, Task* task)
{
    if (plan)
        DoCommand(new DeleteAssignmentsCommand<Task, Resource, TimeT>(&plan->GetActivitySchema(),
                                                                      &plan->GetDutySchema(), task));
}

template <class TimeT> void DeleteResourceAssignments(Plan<TimeT>* plan, Resource* resource)
{
    if (plan)
        DoCommand(new DeleteAssignmentsCommand<Resource, Task, TimeT>(&plan->GetDutySchema(),
                                                                      &plan->GetActivitySchema(), resource));
}
} // namespace

void RunDeleteTaskAssignments(Plan<Time>* plan, Task* task)
{
    DeleteTaskAssignments(plan, task);
}

void RunDeleteTemplateTaskAssignments(Plan<TimeSpan>* plan, Task* task)
{
    DeleteTaskAssignments(plan, task);
}

void RunDeleteResourceAssignments(Plan<Time>* plan, Resource* resource)
{
    DeleteResourceAssignments(plan, resource);
}

void RunDeleteTemplateResourceAssignments(Plan<TimeSpan>* plan, Resource* resource)
{
    DeleteResourceAssignments(plan, resource);
}

CompositeCommand* MakeDeleteColumnAssignmentsCommand(ActualPlan& plan, const Range<Time>& period)
{
    auto* command = new CompositeCommand(PlanKeyOf(&plan));
    // Both bounds are reduced to dates on copies, leaving the caller's period untouched. The end
    // is exclusive: a period from the 3rd to the 5th gives two children, for the 3rd and the 4th.
    // When both bounds fall on the same date the composite stays empty.
    Time day = period.From();
    day.SetToDateOf(period.From());
    Time end = period.To();
    end.SetToDateOf(period.To());
    for (; day < end; day.AddDays(1))
        command->Add(new DeleteAssignmentsAtTimeCommand<Task, Resource, Time>(&plan.GetActivitySchema(),
                                                                              &plan.GetDutySchema(), day));
    return command;
}

void RunDeleteColumnAssignments(ActualPlan* plan, const Range<Time>& period)
{
    if (plan) DoCommand(MakeDeleteColumnAssignmentsCommand(*plan, period));
}

void RunDeleteAllAssignments(ActualPlan* plan)
{
    if (plan)
        DoCommand(new DeleteAllAssignmentsCommand<Task, Resource, Time>(&plan->GetActivitySchema(),
                                                                        &plan->GetDutySchema()));
}

void RunDeleteAutoAssignments(ActualPlan* plan)
{
    if (plan)
        DoCommand(new DeleteAutoAssignmentsCommand<Task, Resource, Time>(&plan->GetActivitySchema(),
                                                                         &plan->GetDutySchema()));
}
