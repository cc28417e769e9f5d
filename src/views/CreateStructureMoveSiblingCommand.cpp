/*
 * Moves an existing task next to the target by naming the target's parent as parent.
 */
#include "views/CreateStructureMoveSiblingCommand.h"

#include "commands/StructureMoveTaskCommand.h"
#include "core/Task.h"

void CreateStructureMoveSiblingCommand::VisitTaskOfRow(Task* target)
{
    *result_ = new StructureMoveTaskCommand(structure_, task_, target->GetParent());
}
