/*
 * Collects an activity's employees, asks for one of them and runs the delete command for that
 * choice.
 */
#include "graphics/menus/RemoveSingleAssignmentOfActivity.h"

#include "commands/assignments/CollectAssignedEmployees.h"
#include "commands/assignments/DeleteSelectedAssignmentsCommand.h"
#include "core/framework/UndoRegistry.h"
#include "dialogs/DeleteAssignmentDialog.h"

#include <vector>

void RemoveSingleAssignmentOfActivity(ProjectActivity<Time>* activity)
{
    std::vector<Resource*> employees;
    CollectAssignedEmployees(activity, employees);
    Resource* chosen = nullptr;
    // chosen is used only when the dialog answers true, so a cancelled one creates no command.
    if (ChooseAssignmentResource(employees, chosen))
        DoCommand(new DeleteSelectedAssignmentsCommand(activity, chosen));
}
