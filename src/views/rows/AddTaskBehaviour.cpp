/*
 * Holds a new task for a work team until a command places it in the tree. A move to the top builds
 * its command directly, while a move under or after another row lets a visitor build it from that
 * row's behaviour. Afterwards the row shows the task only as long as the tree contains it.
 */
#include "views/rows/AddTaskBehaviour.h"

#include "commands/structure/StructureAddTaskCommand.h"
#include "core/plan/Structure.h"
#include "core/plan/StructureVisitor.h"
#include "core/plan/Task.h"
#include "dragdrop/PlanItemRep.h"
#include "views/drawing/RowHeaderText.h"
#include "views/rows/CreateStructureAddChildCommand.h"
#include "views/rows/CreateStructureAddSiblingCommand.h"

namespace
{
Range<Time> OpenFromStart(const Structure<Task>& structure)
{
    Time end;
    EndOfTime(end);
    return Range<Time>(structure.GetDateWindow()->From(), end);
}

// Searches the whole tree depth first by address, so the wanted task itself is never read and may
// already be deleted.
bool Holds(const ptrlist<Task>& tasks, const Task* wanted)
{
    for (const Task* task : tasks)
        if (task == wanted || Holds(task->GetChildren(), wanted)) return true;
    return false;
}
} // namespace

AddTaskBehaviour::AddTaskBehaviour(IPlanView* view, PlanItemRep* rep, TaskType* team,
                                   Structure<Task>* structure)
    : PlanItemRepBehaviour(view, rep), structure_(structure),
      task_(std::make_unique<Task>(structure, *structure, team, OpenFromStart(*structure)))
{
}

AddTaskBehaviour::~AddTaskBehaviour() = default;

Task* AddTaskBehaviour::GetPlacedTask() const
{
    return placed_ && Holds(*structure_, placed_) ? placed_ : nullptr;
}

// The row stays until the view rebuilds: the command that placed the task learns its place from
// the row order, this row included.
void AddTaskBehaviour::VisitItem(StructureVisitor& visitor)
{
    if (Task* task = task_ ? task_.get() : GetPlacedTask()) visitor.VisitTask(*task);
}

void AddTaskBehaviour::DrawHeader(const DRAWITEMSTRUCT& item)
{
    // The title comes only from a task still held here; once a command took it the header is
    // blank.
    DrawRowHeaderText(item, POINT{0, 0}, item.rcItem, task_ ? task_->GetTypeTitle() : "");
}

Command* AddTaskBehaviour::CreateMoveToTopCommand()
{
    if (!task_) return nullptr;
    placed_ = task_.get();
    return new StructureAddTaskCommand(structure_, task_.release(), nullptr);
}

// The builder writes its command through the pointer it is given, and only when the other row
// leads it to a task.
template <class Builder> Command* AddTaskBehaviour::Build(PlanItemRep* other)
{
    if (!task_ || !other || !other->GetBehaviour()) return nullptr;
    Command* command = nullptr;
    Builder builder(structure_, task_.get(), &command);
    other->GetBehaviour()->Accept(builder);
    // Without a command the row keeps the task, so a later move can still place it; with one,
    // ownership passes on here.
    if (command) placed_ = task_.release();
    return command;
}

Command* AddTaskBehaviour::CreateMoveUnderCommand(PlanItemRep* parent)
{
    return Build<CreateStructureAddChildCommand>(parent);
}

Command* AddTaskBehaviour::CreateMoveAfterCommand(PlanItemRep* target)
{
    return Build<CreateStructureAddSiblingCommand>(target);
}
