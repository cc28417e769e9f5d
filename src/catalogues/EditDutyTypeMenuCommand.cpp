/*
 * Starts the catalogue window's edit from a context menu; with a null window Execute does nothing.
 */
#include "catalogues/EditDutyTypeMenuCommand.h"

#include "catalogues/DialogDutyTypeCataloque.h"

EditDutyTypeMenuCommand::EditDutyTypeMenuCommand(DialogDutyTypeCataloque* window)
    : PopupMenuCommand(3000, "&Edit..."), window_(window)
{
}

void EditDutyTypeMenuCommand::Execute()
{
    if (window_) window_->OnEdit();
}
