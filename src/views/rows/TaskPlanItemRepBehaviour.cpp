/*
 * Turns what the user does to a task row into dialogs, events and structure commands. Where a move
 * depends on another row, that row's behaviour accepts a visitor, which reads its task and either
 * checks for a cycle or stores a command. The derived class supplies the task tree through
 * GetTaskStructure. Changes of a work team's attributes come back as events and lead to a header
 * redraw.
 */
#include "views/rows/TaskPlanItemRepBehaviour.h"

#include "app/FloatingDialogRequest.h"
#include "catalogues/workteams/DialogWorkTeamHandler.h"
#include "catalogues/workteams/TaskAttributesChangedEvent.h"
#include "catalogues/workteams/TaskSelectedEvent.h"
#include "commands/structure/StructureMoveTaskCommand.h"
#include "commands/structure/StructureRemoveTaskCommand.h"
#include "core/events/EventBus.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/StructureVisitor.h"
#include "core/plan/Task.h"
#include "dragdrop/PlanItemRep.h"
#include "platform/win/controls/OwnerDraw.h"
#include "views/drawing/RowHeaderText.h"
#include "views/menus/RunTaskPropertyMenuCommand.h"
#include "views/planview/IPlanView.h"
#include "views/planview/RedrawHeaderEvent.h"
#include "views/planview/RedrawItemEvent.h"
#include "views/rows/CreateStructureMoveChildCommand.h"
#include "views/rows/CreateStructureMoveSiblingCommand.h"
#include "views/rows/DoCheckCycle.h"
#include "views/rows/PlanItemRepBehaviourVisitor.h"

TaskPlanItemRepBehaviour::TaskPlanItemRepBehaviour(IPlanView* view, PlanItemRep* rep, Task* task)
    : PlanItemRepBehaviour(view, rep), task_(task)
{
    AddEntry(new TypedOnEventEntry<TaskPlanItemRepBehaviour, TaskAttributesChangedEvent>(
        this, &TaskPlanItemRepBehaviour::OnTaskAttributesChanged));
    GetMenu().Add(new RunTaskPropertyMenuCommand(task, view->GetWindow()));
}

void TaskPlanItemRepBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitTaskRow(*this);
}

void TaskPlanItemRepBehaviour::VisitItem(StructureVisitor& visitor)
{
    visitor.VisitTask(*task_);
}

void TaskPlanItemRepBehaviour::DrawHeader(const DRAWITEMSTRUCT& item)
{
    // A selected header shifts its text by one pixel, like a pressed button: with the item at left
    // 10, the text starts at 12, or at 13 when selected. The right and bottom edges stay put.
    const LONG off = (item.itemState & ODS_SELECTED) ? 1 : 0;
    RECT text = item.rcItem;
    text.left += off + 2;
    text.top += off + 2;
    DrawRowHeaderText(item, POINT{text.left, text.top}, text, task_->GetTypeTitle());
}

void TaskPlanItemRepBehaviour::OnHeaderDoubleClick()
{
    OpenWorkTeamEditor(task_->GetTaskType(), GetView()->GetWindow(), FloatingDialogRequest(), 1);
}

void TaskPlanItemRepBehaviour::OnHeaderClick()
{
    PublishEvent(new TaskSelectedEvent(task_->GetTaskType()));
}

int TaskPlanItemRepBehaviour::RefusesParent(PlanItemRep* parent)
{
    // Without a parent row or behaviour there is no task to form a cycle with, so nothing is
    // refused.
    if (!parent || !parent->GetBehaviour()) return 0;
    // With A over B over C, moving A under C climbs C, B, A, meets A and gives 1; moving C under A
    // meets only A and gives 0.
    return DoCheckCycle(*parent->GetBehaviour(), task_).GetResult();
}

Command* TaskPlanItemRepBehaviour::CreateMoveToTopCommand()
{
    return new StructureMoveTaskCommand(GetTaskStructure(), task_, nullptr);
}

Command* TaskPlanItemRepBehaviour::CreateMoveUnderCommand(PlanItemRep* parent)
{
    // The visitor writes through this pointer while the parent row accepts it. It stays null, and
    // nothing is recorded, when there is no parent behaviour or the row is not a task row, such as
    // a dragged employee's.
    Command* command = nullptr;
    CreateStructureMoveChildCommand visitor(GetTaskStructure(), task_, &command);
    if (parent && parent->GetBehaviour()) parent->GetBehaviour()->Accept(visitor);
    return command;
}

Command* TaskPlanItemRepBehaviour::CreateMoveAfterCommand(PlanItemRep* target)
{
    // Works as for a move under a parent, but the sibling visitor places the task relative to the
    // target row's task.
    Command* command = nullptr;
    CreateStructureMoveSiblingCommand visitor(GetTaskStructure(), task_, &command);
    if (target && target->GetBehaviour()) target->GetBehaviour()->Accept(visitor);
    return command;
}

Command* TaskPlanItemRepBehaviour::CreateRemoveCommand()
{
    return new StructureRemoveTaskCommand(GetTaskStructure(), task_);
}

int TaskPlanItemRepBehaviour::IsOutsideSequence()
{
    // The children are looked up on each call, so the answer changes once a task gains its first
    // child or loses its last.
    return task_->GetChildren().IsEmpty() ? 0 : 1;
}

void TaskPlanItemRepBehaviour::OnTaskAttributesChanged(TaskAttributesChangedEvent* event)
{
    // Work teams are compared by identity, so each row whose task has the changed team redraws its
    // own header.
    if (event->GetTaskType() == task_->GetTaskType())
        PublishEvent(new RedrawHeaderEvent(GetView()->GetWindow(), GetRep()->GetRow()));
}

void TaskPlanItemRepBehaviour::PublishRedrawItem()
{
    // The row number is read when the event is published, so it reflects the representation's
    // position at that moment.
    PublishEvent(new RedrawItemEvent(GetView()->GetWindow(), GetRep()->GetRow()));
}
