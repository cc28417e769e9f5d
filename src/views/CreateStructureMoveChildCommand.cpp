/*
 * Moves an existing task beneath the target by naming the target as parent.
 */
#include "views/CreateStructureMoveChildCommand.h"

#include "commands/StructureMoveTaskCommand.h"
#include "core/Task.h"

void CreateStructureMoveChildCommand::VisitTaskOfRow(Task* target)
{
    *result_ = new StructureMoveTaskCommand(structure_, task_, target);
}
