#pragma once

#include "views/rows/StructureCommandVisitor.h"

// Adds the new task next to the row's task, under the same parent.
class CreateStructureAddSiblingCommand : public StructureCommandVisitor
{
public:
    using StructureCommandVisitor::StructureCommandVisitor;

private:
    void VisitTaskOfRow(Task* target) override;
};
