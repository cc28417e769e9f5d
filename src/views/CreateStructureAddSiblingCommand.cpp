/*
 * Names the target's parent, not the target, so the new task becomes its sibling.
 */
#include "views/CreateStructureAddSiblingCommand.h"

#include "commands/StructureAddTaskCommand.h"
#include "core/Task.h"

void CreateStructureAddSiblingCommand::VisitTaskOfRow(Task* target)
{
    *result_ = new StructureAddTaskCommand(structure_, task_, target->GetParent());
}
