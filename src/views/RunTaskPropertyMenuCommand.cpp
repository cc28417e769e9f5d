/*
 * Opens the work team editor on the type of a task, which is read when the command runs.
 */
#include "views/RunTaskPropertyMenuCommand.h"

#include "app/FloatingDialogRequest.h"
#include "catalogues/DialogWorkTeamHandler.h"
#include "core/Task.h"

void RunTaskPropertyMenuCommand::Execute()
{
    OpenWorkTeamEditor(task_->GetTaskType(), window_, FloatingDialogRequest(), 1);
}
