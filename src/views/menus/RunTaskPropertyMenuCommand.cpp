/*
 * Opens the work-team editor with the type of the row's task, looked up when chosen.
 */
#include "views/menus/RunTaskPropertyMenuCommand.h"

#include "app/FloatingDialogRequest.h"
#include "catalogues/workteams/DialogWorkTeamHandler.h"
#include "core/plan/Task.h"

void RunTaskPropertyMenuCommand::Execute()
{
    OpenWorkTeamEditor(task_->GetTaskType(), window_, FloatingDialogRequest(), 1);
}
