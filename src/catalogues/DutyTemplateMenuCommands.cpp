/*
 * Forwards both context-menu entries to the dialog, whose handlers act on the selected row.
 */
#include "catalogues/DutyTemplateMenuCommands.h"

#include "catalogues/OpenDutyTemplateDialog.h"

void OpenDutyTemplateMenuCommand::Execute()
{
    dialog_->OnOpen();
}

void EditDutyTemplateMenuCommand::Execute()
{
    dialog_->OnEdit();
}
