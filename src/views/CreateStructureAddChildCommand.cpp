/*
 * Names the target itself as parent, so the new task goes beneath it.
 */
#include "views/CreateStructureAddChildCommand.h"

#include "commands/StructureAddTaskCommand.h"
#include "core/Task.h"

void CreateStructureAddChildCommand::VisitTaskOfRow(Task* target)
{
    *result_ = new StructureAddTaskCommand(structure_, task_, target);
}
