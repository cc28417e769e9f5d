/*
 * Builds the add command with the parent of the visited row's task as parent.
 */
#include "views/rows/CreateStructureAddSiblingCommand.h"

#include "commands/structure/StructureAddTaskCommand.h"
#include "core/plan/Task.h"

void CreateStructureAddSiblingCommand::VisitTaskOfRow(Task* target)
{
    *result_ = new StructureAddTaskCommand(structure_, task_, target->GetParent());
}
