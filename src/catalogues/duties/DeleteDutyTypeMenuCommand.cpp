/*
 * The menu entry with id 3001 passes its click on to OnDelete, which does its own checks and
 * messages.
 */
#include "catalogues/duties/DeleteDutyTypeMenuCommand.h"

#include "catalogues/duties/DialogDutyTypeCataloque.h"

DeleteDutyTypeMenuCommand::DeleteDutyTypeMenuCommand(DialogDutyTypeCataloque* window)
    : PopupMenuCommand(3001, "&Delete"), window_(window)
{
}

void DeleteDutyTypeMenuCommand::Execute()
{
    if (window_) window_->OnDelete();
}
