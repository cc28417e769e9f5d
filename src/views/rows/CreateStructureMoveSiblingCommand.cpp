/*
 * Builds the move command with the parent of the visited row's task as new parent.
 */
#include "views/rows/CreateStructureMoveSiblingCommand.h"

#include "commands/structure/StructureMoveTaskCommand.h"
#include "core/plan/Task.h"

void CreateStructureMoveSiblingCommand::VisitTaskOfRow(Task* target)
{
    *result_ = new StructureMoveTaskCommand(structure_, task_, target->GetParent());
}
