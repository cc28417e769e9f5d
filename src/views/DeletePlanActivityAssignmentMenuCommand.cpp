/*
 * Deletes the assignments of one plan task through DoCommand; the command is given both the
 * activity and the duty schema.
 */
#include "views/DeletePlanActivityAssignmentMenuCommand.h"

#include "commands/DeleteAssignmentsCommand.h"
#include "core/Plan.h"
#include "core/UndoRegistry.h"

void DeletePlanActivityAssignmentMenuCommand::Execute()
{
    DoCommand(new DeleteAssignmentsCommand<Task, Resource, Time>(&plan_->GetActivitySchema(),
                                                                 &plan_->GetDutySchema(), task_));
}
