/*
 * Adds a task at the top level or below a parent, at the place that the links give it. Do adds the
 * task, lets the reorder event settle the links and renumbers the siblings by them. Redo publishes
 * no reorder event: it inserts after the sibling recorded in Do and asks for a rebuild. Undo takes
 * the task out, and from then on the command owns it again.
 */
#include "commands/structure/StructureAddTaskCommand.h"

#include "commands/structure/TakeSyncCommand.h"
#include "commands/structure/TaskAppliedEvent.h"
#include "commands/structure/TaskReleasedEvent.h"
#include "commands/structure/TaskStructureChangedEvent.h"
#include "commands/structure/TaskStructureRebuildEvent.h"
#include "commands/structure/TaskStructureReorderEvent.h"
#include "commands/structure/TaskStructureSteps.h"
#include "core/events/EventBus.h"

using namespace task_structure;

StructureAddTaskCommand::StructureAddTaskCommand(Structure<Task>* structure, Task* task, Task* parent)
    : Command(PlanKeyOfStructure(*structure)), structure_(structure), parent_(parent), task_(task),
      sync_(TakeSyncCommand(*structure)), dirty_(*structure)
{
}

StructureAddTaskCommand::~StructureAddTaskCommand()
{
    sync_.reset();
    // While done the tree owns the task; before Do and after Undo nobody else would free it.
    if (!done_) delete task_;
}

void StructureAddTaskCommand::PublishApplied()
{
    // A top-level task has no parent, and then only its own type is announced.
    PublishEvent(new TaskAppliedEvent(task_->GetTaskType()));
    if (parent_) PublishEvent(new TaskAppliedEvent(parent_->GetTaskType()));
}

int StructureAddTaskCommand::Do()
{
    if (parent_)
        parent_->AddChild(task_);
    else
        structure_->Append(task_);
    PublishEvent(new TaskStructureReorderEvent(GetPlanKey()));
    // Read only after the reorder event, whose handling decides which sibling comes before the
    // task.
    sibling_ = task_->GetPrecedingTask();
    RenumberTasks(SiblingsOf(*structure_, parent_));
    if (sync_) sync_->Execute();
    PublishEvent(new TaskStructureChangedEvent(GetPlanKey()));
    PublishApplied();
    dirty_.Mark();
    done_ = 1;
    return 1;
}

void StructureAddTaskCommand::Undo()
{
    TakeOut(*structure_, task_);
    if (sync_) sync_->Undo();
    PublishEvent(new TaskStructureRebuildEvent(GetPlanKey()));
    PublishEvent(new TaskReleasedEvent(task_->GetTaskType()));
    if (parent_) PublishEvent(new TaskAppliedEvent(parent_->GetTaskType()));
    dirty_.Restore();
    done_ = 0;
}

void StructureAddTaskCommand::Redo()
{
    InsertAfterSibling(*structure_, parent_, task_, sibling_);
    if (sync_) sync_->Redo();
    PublishEvent(new TaskStructureRebuildEvent(GetPlanKey()));
    PublishApplied();
    dirty_.Mark();
    done_ = 1;
}
