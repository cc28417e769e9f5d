#pragma once

#include "views/rows/StructureCommandVisitor.h"

// Moves the task under the row's task.
class CreateStructureMoveChildCommand : public StructureCommandVisitor
{
public:
    using StructureCommandVisitor::StructureCommandVisitor;

private:
    void VisitTaskOfRow(Task* target) override;
};
