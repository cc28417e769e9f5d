#pragma once

#include "commands/structure/SyncSchemaCommand.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

#include <memory>

template <class Row> class Structure;

// Moves a task to another parent or another place among its siblings. A move under the task
// itself or one of its descendants is refused: Do changes nothing and answers 0.
class StructureMoveTaskCommand : public Command
{
public:
    StructureMoveTaskCommand(Structure<Task>* structure, Task* task, Task* newParent);

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return done_; }

private:
    void PublishParents();

    Structure<Task>* structure_;
    Task* newParent_;
    Task* oldParent_;
    Task* task_;
    Task* oldSibling_ = nullptr;
    Task* newSibling_ = nullptr;
    std::unique_ptr<SyncSchemaCommand<Task>> sync_;
    int done_ = 0;
    DirtyHandler dirty_;
};
