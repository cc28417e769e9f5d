/*
 * Hands the stored template plan and task to the shared assignment-deleting routine.
 */
#include "views/menus/DeleteTemplateActivityAssignmentMenuCommand.h"

#include "app/AssignmentDeleting.h"

void DeleteTemplateActivityAssignmentMenuCommand::Execute()
{
    RunDeleteTemplateTaskAssignments(plan_, task_);
}
