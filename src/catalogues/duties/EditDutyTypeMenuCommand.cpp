/*
 * Passes the menu choice on to the window's OnEdit, and does nothing without a window.
 */
#include "catalogues/duties/EditDutyTypeMenuCommand.h"

#include "catalogues/duties/DialogDutyTypeCataloque.h"

EditDutyTypeMenuCommand::EditDutyTypeMenuCommand(DialogDutyTypeCataloque* window)
    : PopupMenuCommand(3000, "&Edit..."), window_(window)
{
}

void EditDutyTypeMenuCommand::Execute()
{
    if (window_) window_->OnEdit();
}
