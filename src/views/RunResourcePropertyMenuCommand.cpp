/*
 * Adds a "Properties..." entry with the id 3000 that opens the employee dialog on the person of a
 * resource.
 */
#include "views/RunResourcePropertyMenuCommand.h"

#include "catalogues/DialogEmployee.h"
#include "core/Resource.h"

RunResourcePropertyMenuCommand::RunResourcePropertyMenuCommand(Resource* resource, CWnd* window)
    : PopupMenuCommand(3000, "Properties..."), resource_(resource), window_(window)
{
}

void RunResourcePropertyMenuCommand::Execute()
{
    // The person is asked for at execution, so the resource must still exist then.
    DialogEmployee::Show(window_, resource_->GetPerson());
}
