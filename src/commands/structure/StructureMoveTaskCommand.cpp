/*
 * Moves a task to a new parent or to another place below the same one, where a null parent means
 * the top level. Do puts the task into the new list, lets the reorder event settle its place and
 * renumbers the siblings there. Undo and Redo insert it under the old or the new parent after a
 * recorded sibling, relink the tree and publish a rebuild event.
 */
#include "commands/structure/StructureMoveTaskCommand.h"

#include "commands/structure/TakeSyncCommand.h"
#include "commands/structure/TaskAppliedEvent.h"
#include "commands/structure/TaskStructureChangedEvent.h"
#include "commands/structure/TaskStructureRebuildEvent.h"
#include "commands/structure/TaskStructureReorderEvent.h"
#include "commands/structure/TaskStructureSteps.h"
#include "core/events/EventBus.h"

using namespace task_structure;

StructureMoveTaskCommand::StructureMoveTaskCommand(Structure<Task>* structure, Task* task, Task* newParent)
    : Command(PlanKeyOfStructure(*structure)), structure_(structure), newParent_(newParent),
      oldParent_(task->GetParent()), task_(task), sync_(TakeSyncCommand(*structure)), dirty_(*structure)
{
}

void StructureMoveTaskCommand::PublishParents()
{
    // Both parents are announced whichever way the move goes; a move within one parent announces
    // its type twice.
    if (oldParent_) PublishEvent(new TaskAppliedEvent(oldParent_->GetTaskType()));
    if (newParent_) PublishEvent(new TaskAppliedEvent(newParent_->GetTaskType()));
}

// A refused move leaves the done flag at 0, so HasEffect answers 0 as well.
int StructureMoveTaskCommand::Do()
{
    // A task under itself would close a cycle and take its subtree out of the tree.
    if (IsSelfOrDescendant(task_, newParent_)) return 0;
    TakeOut(*structure_, task_);
    if (newParent_)
        newParent_->AddChild(task_);
    else
        structure_->Append(task_);
    oldSibling_ = task_->GetPrecedingTask();
    PublishEvent(new TaskStructureReorderEvent(GetPlanKey()));
    newSibling_ = task_->GetPrecedingTask();
    RenumberTasks(SiblingsOf(*structure_, newParent_));
    if (sync_) {
        // Execute runs only for a move from top level to top level; a task going from the top
        // level under a parent, or back, takes the item path.
        if (oldParent_ || newParent_)
            sync_->ExecuteForItem(task_);
        else
            sync_->Execute();
    }
    PublishEvent(new TaskStructureChangedEvent(GetPlanKey()));
    PublishParents();
    dirty_.Mark();
    done_ = 1;
    return 1;
}

void StructureMoveTaskCommand::Undo()
{
    TakeOut(*structure_, task_);
    InsertAfterSibling(*structure_, oldParent_, task_, oldSibling_);
    // Taking out and inserting can change two sibling lists, so the links are renewed over the
    // whole tree.
    RelinkTaskTree(*structure_);
    if (sync_) sync_->Undo();
    PublishEvent(new TaskStructureRebuildEvent(GetPlanKey()));
    PublishParents();
    dirty_.Restore();
    done_ = 0;
}

void StructureMoveTaskCommand::Redo()
{
    TakeOut(*structure_, task_);
    InsertAfterSibling(*structure_, newParent_, task_, newSibling_);
    RelinkTaskTree(*structure_);
    if (sync_) sync_->Redo();
    PublishEvent(new TaskStructureRebuildEvent(GetPlanKey()));
    PublishParents();
    dirty_.Mark();
    done_ = 1;
}
