/*
 * Gives a row that stands for a task its header, its menu and the commands that move or remove the
 * task in the task structure. The commands are created here but not run; for the moves that have a
 * target, a visitor sent through the target row's Accept picks the command by the kind of that
 * row. Redraws go out as events carrying the view's window and the row number, so the row does not
 * repaint itself.
 */
#include "views/TaskPlanItemRepBehaviour.h"

#include "app/FloatingDialogRequest.h"
#include "catalogues/DialogWorkTeamHandler.h"
#include "catalogues/TaskAttributesChangedEvent.h"
#include "catalogues/TaskSelectedEvent.h"
#include "commands/StructureMoveTaskCommand.h"
#include "commands/StructureRemoveTaskCommand.h"
#include "core/EventBus.h"
#include "core/StructureVisitor.h"
#include "core/Task.h"
#include "core/TypedOnEventEntry.h"
#include "dragdrop/PlanItemRep.h"
#include "platform/win/OwnerDraw.h"
#include "views/CreateStructureMoveChildCommand.h"
#include "views/CreateStructureMoveSiblingCommand.h"
#include "views/DoCheckCycle.h"
#include "views/IPlanView.h"
#include "views/PlanItemRepBehaviourVisitor.h"
#include "views/RedrawHeaderEvent.h"
#include "views/RedrawItemEvent.h"
#include "views/RowHeaderText.h"
#include "views/RunTaskPropertyMenuCommand.h"

TaskPlanItemRepBehaviour::TaskPlanItemRepBehaviour(IPlanView* view, PlanItemRep* rep, Task* task)
    : PlanItemRepBehaviour(view, rep), task_(task)
{
    AddEntry(new TypedOnEventEntry<TaskPlanItemRepBehaviour, TaskAttributesChangedEvent>(
        this, &TaskPlanItemRepBehaviour::OnTaskAttributesChanged));
    // The window is read once here, so the menu command keeps the one the view had when the row
    // was made.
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
    // A selected header has its text one unit further right and down: with rcItem.left at 10 the
    // text starts at 12, or at 13 when selected. The right and bottom edges stay, so the room for
    // the text shrinks by the same amount.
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
    // Without a parent row there is no chain of tasks that could close into a cycle, so nothing is
    // refused.
    if (!parent || !parent->GetBehaviour()) return 0;
    return DoCheckCycle(*parent->GetBehaviour(), task_).GetResult();
}

Command* TaskPlanItemRepBehaviour::CreateMoveToTopCommand()
{
    // Needs no target row, so unlike the other two moves it gives a command in every case.
    return new StructureMoveTaskCommand(GetTaskStructure(), task_, nullptr);
}

Command* TaskPlanItemRepBehaviour::CreateMoveUnderCommand(PlanItemRep* parent)
{
    // Stays null when there is no parent row, when that row has no behaviour, or when the visitor
    // sets nothing for its kind; callers must be ready for null.
    Command* command = nullptr;
    CreateStructureMoveChildCommand visitor(GetTaskStructure(), task_, &command);
    if (parent && parent->GetBehaviour()) parent->GetBehaviour()->Accept(visitor);
    return command;
}

Command* TaskPlanItemRepBehaviour::CreateMoveAfterCommand(PlanItemRep* target)
{
    Command* command = nullptr;
    // The visitor gets the address of command and fills it during Accept, so the result may be
    // read only after that call. Null has the same meaning as for a move under a parent.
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
    // A task with children answers 1, a leaf 0.
    return task_->GetChildren().IsEmpty() ? 0 : 1;
}

void TaskPlanItemRepBehaviour::OnTaskAttributesChanged(TaskAttributesChangedEvent* event)
{
    // Task types are compared, not tasks, so one change redraws the headers of several rows if
    // their tasks share the type.
    if (event->GetTaskType() == task_->GetTaskType())
        PublishEvent(new RedrawHeaderEvent(GetView()->GetWindow(), GetRep()->GetRow()));
}

void TaskPlanItemRepBehaviour::PublishRedrawItem()
{
    PublishEvent(new RedrawItemEvent(GetView()->GetWindow(), GetRep()->GetRow()));
}
