#pragma once

#include "views/rows/StructureCommandVisitor.h"

// Adds the new task as a child of the row's task.
class CreateStructureAddChildCommand : public StructureCommandVisitor
{
public:
    using StructureCommandVisitor::StructureCommandVisitor;

private:
    void VisitTaskOfRow(Task* target) override;
};
