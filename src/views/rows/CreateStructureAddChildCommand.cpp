/*
 * Builds the add command with the visited row's own task as the parent.
 */
#include "views/rows/CreateStructureAddChildCommand.h"

#include "commands/structure/StructureAddTaskCommand.h"
#include "core/plan/Task.h"

void CreateStructureAddChildCommand::VisitTaskOfRow(Task* target)
{
    *result_ = new StructureAddTaskCommand(structure_, task_, target);
}
