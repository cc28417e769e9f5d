/*
 * Gathers the employees assigned to an activity, lets the user choose one and removes that
 * employee's assignments through a command; without a choice no command is made.
 */
#include "graphics/RemoveSingleAssignmentOfActivity.h"

#include "commands/CollectAssignedEmployees.h"
#include "commands/DeleteSelectedAssignmentsCommand.h"
#include "core/UndoRegistry.h"
#include "dialogs/DeleteAssignmentDialog.h"

#include <vector>

void RemoveSingleAssignmentOfActivity(ProjectActivity<Time>* activity)
{
    std::vector<Resource*> employees;
    CollectAssignedEmployees(activity, employees);
    Resource* chosen = nullptr;
    if (ChooseAssignmentResource(employees, chosen))
        DoCommand(new DeleteSelectedAssignmentsCommand(activity, chosen));
}
