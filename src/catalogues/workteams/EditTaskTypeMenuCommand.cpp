/*
 * Passes the picked menu command to the window's Edit and does nothing without a window.
 */
#include "catalogues/workteams/EditTaskTypeMenuCommand.h"

#include "catalogues/workteams/TaskTypeDialog.h"

EditTaskTypeMenuCommand::EditTaskTypeMenuCommand(TaskTypeDialog* window)
    : PopupMenuCommand(3000, "&Properties..."), window_(window)
{
}

void EditTaskTypeMenuCommand::Execute()
{
    if (window_) window_->Edit();
}
