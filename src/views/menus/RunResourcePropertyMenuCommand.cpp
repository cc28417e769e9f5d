/*
 * Opens the employee editor for the person behind the row's resource.
 */
#include "views/menus/RunResourcePropertyMenuCommand.h"

#include "app/FloatingDialogRequest.h"
#include "catalogues/employees/DialogEmployeeHandler.h"
#include "core/plan/Resource.h"

RunResourcePropertyMenuCommand::RunResourcePropertyMenuCommand(Resource* resource, CWnd* window)
    : PopupMenuCommand(3000, "Properties..."), resource_(resource), window_(window)
{
}

// The person is looked up when the entry is chosen, so the resource must live as long as the menu.
void RunResourcePropertyMenuCommand::Execute()
{
    EditEmployee(resource_->GetPerson(), window_, FloatingDialogRequest());
}
