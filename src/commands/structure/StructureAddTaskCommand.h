#pragma once

#include "commands/structure/SyncSchemaCommand.h"
#include "core/framework/Command.h"
#include "core/framework/DirtyHandler.h"
#include "core/framework/ModelForward.h"

#include <memory>

template <class Row> class Structure;

// Places a new task at top level or under a parent; owns the task while not done.
class StructureAddTaskCommand : public Command
{
public:
    StructureAddTaskCommand(Structure<Task>* structure, Task* task, Task* parent);
    ~StructureAddTaskCommand() override;

    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

private:
    void PublishApplied();

    Structure<Task>* structure_;
    Task* parent_;
    Task* task_;
    Task* sibling_ = nullptr;
    std::unique_ptr<SyncSchemaCommand<Task>> sync_;
    int done_ = 0;
    DirtyHandler dirty_;
};
