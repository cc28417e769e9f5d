/*
 * Passes the menu choice on to the window's Edit, and does nothing without a window.
 */
#include "catalogues/employees/EditPersonMenuCommand.h"

#include "catalogues/employees/PersonDialog.h"

EditPersonMenuCommand::EditPersonMenuCommand(PersonDialog* window)
    : PopupMenuCommand(3000, "&Properties..."), window_(window)
{
}

void EditPersonMenuCommand::Execute()
{
    if (window_) window_->Edit();
}
