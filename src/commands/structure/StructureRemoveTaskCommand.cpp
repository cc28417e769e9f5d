/*
 * Takes a task with everything below it out of the tree and ends the periods of that subtree. Undo
 * inserts the task under its parent again and gives each recorded task its end back. The subtree
 * record doubles as the done flag: End sets it, Restore clears it, and the destructor reads it to
 * decide whether the structure must take the task over.
 */
#include "commands/structure/StructureRemoveTaskCommand.h"

#include "commands/structure/TakeSyncCommand.h"
#include "commands/structure/TaskAppliedEvent.h"
#include "commands/structure/TaskReleasedEvent.h"
#include "commands/structure/TaskStructureChangedEvent.h"
#include "commands/structure/TaskStructureRebuildEvent.h"
#include "commands/structure/TaskStructureSteps.h"
#include "core/events/EventBus.h"

using namespace task_structure;

StructureRemoveTaskCommand::StructureRemoveTaskCommand(Structure<Task>* structure, Task* task)
    : Command(PlanKeyOfStructure(*structure)), structure_(structure), task_(task), parent_(task->GetParent()),
      subtree_(std::make_unique<RemovedSubtree>(structure, task)), dirty_(*structure),
      sync_(TakeSyncCommand(*structure))
{
}

StructureRemoveTaskCommand::~StructureRemoveTaskCommand()
{
    sync_.reset();
    // Read before the record goes, and the record goes before Retire, since it points to tasks
    // that the structure may destroy.
    const bool done = subtree_->IsEnded();
    subtree_.reset();
    if (done) structure_->Retire(std::unique_ptr<Task>(task_));
}

void StructureRemoveTaskCommand::PublishReleased()
{
    PublishEvent(new TaskReleasedEvent(task_->GetTaskType()));
    // The parent stays in the tree, so its type is announced as applied and not as released.
    if (parent_) PublishEvent(new TaskAppliedEvent(parent_->GetTaskType()));
}

int StructureRemoveTaskCommand::Do()
{
    TakeOut(*structure_, task_);
    subtree_->End();
    sibling_ = task_->GetPrecedingTask();
    if (sync_) sync_->Execute();
    PublishEvent(new TaskStructureChangedEvent(GetPlanKey()));
    PublishReleased();
    dirty_.Mark();
    return 1;
}

void StructureRemoveTaskCommand::Undo()
{
    InsertAfterSibling(*structure_, parent_, task_, sibling_);
    subtree_->Restore();
    if (sync_) sync_->Undo();
    PublishEvent(new TaskStructureRebuildEvent(GetPlanKey()));
    PublishEvent(new TaskAppliedEvent(task_->GetTaskType()));
    if (parent_) PublishEvent(new TaskAppliedEvent(parent_->GetTaskType()));
    dirty_.Restore();
}

void StructureRemoveTaskCommand::Redo()
{
    TakeOut(*structure_, task_);
    // The record keeps the ends from when the command was made, so ending the periods again loses
    // nothing that a later Undo needs.
    subtree_->End();
    if (sync_) sync_->Redo();
    PublishEvent(new TaskStructureRebuildEvent(GetPlanKey()));
    PublishReleased();
    dirty_.Mark();
}
