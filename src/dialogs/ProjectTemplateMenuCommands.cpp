/*
 * Passes the template list's menu choices to the dialog's own open and edit handlers.
 */
#include "dialogs/ProjectTemplateMenuCommands.h"

#include "dialogs/OpenProjectTemplateDialog.h"

void OpenProjectTemplateMenuCommand::Execute()
{
    dialog_->OnOpen();
}

void EditProjectTemplateMenuCommand::Execute()
{
    dialog_->OnEdit();
}
