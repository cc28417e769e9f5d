/*
 * Builds the move command with the visited row's own task as new parent.
 */
#include "views/rows/CreateStructureMoveChildCommand.h"

#include "commands/structure/StructureMoveTaskCommand.h"
#include "core/plan/Task.h"

void CreateStructureMoveChildCommand::VisitTaskOfRow(Task* target)
{
    *result_ = new StructureMoveTaskCommand(structure_, task_, target);
}
