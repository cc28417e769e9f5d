#include "app/AssignmentDeleting.h"

#include "commands/DeleteAllAssignmentsCommand.h"
#include "commands/DeleteAutoAssignmentsCommand.h"
#include "core/ActualPlan.h"
#include "core/UndoRegistry.h"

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
