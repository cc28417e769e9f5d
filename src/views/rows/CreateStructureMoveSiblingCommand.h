#pragma once

#include "views/rows/StructureCommandVisitor.h"

// Moves the task next to the row's task, under the same parent.
class CreateStructureMoveSiblingCommand : public StructureCommandVisitor
{
public:
    using StructureCommandVisitor::StructureCommandVisitor;

private:
    void VisitTaskOfRow(Task* target) override;
};
