/*
 * Forwards both menu commands to the dialog and enables them, as 1 or 0, by the dialog's one
 * selection rule.
 */
#include "app/dialogs/PlanMenuCommands.h"

#include "app/dialogs/OpenPlanDialog.h"

void OpenPlanMenuCommand::Execute()
{
    dialog_->OnOpen();
}

int OpenPlanMenuCommand::IsEnabled()
{
    return dialog_->CanActOnSelection() ? 1 : 0;
}

void EditPlanMenuCommand::Execute()
{
    dialog_->OnEdit();
}

int EditPlanMenuCommand::IsEnabled()
{
    return dialog_->CanActOnSelection() ? 1 : 0;
}
