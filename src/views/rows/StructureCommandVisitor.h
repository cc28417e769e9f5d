#pragma once

#include "core/framework/ModelForward.h"
#include "views/rows/TaskRowVisitor.h"

class Command;
template <class Row> class Structure;

// Accepted by a target row: stores in the result the structure command that places the task
// relative to the row's task; rows that are no task rows leave the result alone. The caller owns
// the command.
class StructureCommandVisitor : public TaskRowVisitor
{
public:
    StructureCommandVisitor(Structure<Task>* structure, Task* task, Command** result)
        : structure_(structure), task_(task), result_(result)
    {
    }

protected:
    Structure<Task>* structure_; // not owned
    Task* task_;                 // the new or moved task
    Command** result_;
};
