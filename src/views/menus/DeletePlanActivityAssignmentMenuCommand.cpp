/*
 * Hands the stored plan and task to the shared assignment-deleting routine.
 */
#include "views/menus/DeletePlanActivityAssignmentMenuCommand.h"

#include "app/AssignmentDeleting.h"

void DeletePlanActivityAssignmentMenuCommand::Execute()
{
    RunDeleteTaskAssignments(plan_, task_);
}
