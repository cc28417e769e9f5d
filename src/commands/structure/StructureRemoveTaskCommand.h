#pragma once

#include "commands/structure/RemovedSubtree.h"
#include "commands/structure/SyncSchemaCommand.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

#include <memory>

template <class Row> class Structure;

// Takes a task with its subtree out of the tree and ends every period in it; discarded while
// done it hands the subtree to the structure, which keeps or destroys each task.
class StructureRemoveTaskCommand : public Command
{
public:
    StructureRemoveTaskCommand(Structure<Task>* structure, Task* task);
    ~StructureRemoveTaskCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    void PublishReleased();

    Structure<Task>* structure_;
    Task* task_;
    Task* parent_;
    Task* sibling_ = nullptr;
    std::unique_ptr<RemovedSubtree> subtree_;
    DirtyHandler dirty_;
    std::unique_ptr<SyncSchemaCommand<Task>> sync_;
};
