#pragma once

#include "core/ModelForward.h"
#include "views/TaskRowVisitor.h"

class Command;
template <class Row> class Structure;

// Accepted by a target row: stores in the result the command that adds the new task as a child of the row's
// task; rows that are no task rows leave the result alone. The caller owns the command.
class CreateStructureAddChildCommand : public TaskRowVisitor
{
public:
    CreateStructureAddChildCommand(Structure<Task>* structure, Task* task, Command** result)
        : structure_(structure), task_(task), result_(result)
    {
    }

private:
    void VisitTaskOfRow(Task* target) override;

    Structure<Task>* structure_; // not owned
    Task* task_;                 // the new task
    Command** result_;
};
