/*
 * Deletes the assignments of one template task through DoCommand, with both schemas typed on
 * TimeSpan where plans use Time.
 */
#include "views/DeleteTemplateActivityAssignmentMenuCommand.h"

#include "commands/DeleteAssignmentsCommand.h"
#include "core/Plan.h"
#include "core/UndoRegistry.h"

void DeleteTemplateActivityAssignmentMenuCommand::Execute()
{
    DoCommand(new DeleteAssignmentsCommand<Task, Resource, TimeSpan>(&plan_->GetActivitySchema(),
                                                                     &plan_->GetDutySchema(), task_));
}
