/*
 * Represents a new task that is not yet part of the structure. The constructor makes the task and
 * the behaviour owns it until one of the create methods has built a command that adds it. From
 * then on the behaviour is spent: visits do nothing, the header is blank and further requests for
 * commands return null.
 */
#include "views/AddTaskBehaviour.h"

#include "commands/StructureAddTaskCommand.h"
#include "core/Structure.h"
#include "core/StructureVisitor.h"
#include "core/Task.h"
#include "dragdrop/PlanItemRep.h"
#include "views/CreateStructureAddChildCommand.h"
#include "views/CreateStructureAddSiblingCommand.h"
#include "views/RowHeaderText.h"

namespace
{
// The new task's range begins where the structure's date window begins and has the end of time as
// its upper bound.
Range<Time> OpenFromStart(const Structure<Task>& structure)
{
    Time end;
    EndOfTime(end);
    return Range<Time>(structure.GetDateWindow()->From(), end);
}
} // namespace

AddTaskBehaviour::AddTaskBehaviour(IPlanView* view, PlanItemRep* rep, TaskType* team,
                                   Structure<Task>* structure)
    : PlanItemRepBehaviour(view, rep), structure_(structure),
      task_(std::make_unique<Task>(structure, *structure, team, OpenFromStart(*structure)))
{
}

AddTaskBehaviour::~AddTaskBehaviour() = default;

void AddTaskBehaviour::VisitItem(StructureVisitor& visitor)
{
    if (task_) visitor.VisitTask(*task_);
}

void AddTaskBehaviour::DrawHeader(const DRAWITEMSTRUCT& item)
{
    DrawRowHeaderText(item, POINT{0, 0}, item.rcItem, task_ ? task_->GetTypeTitle() : "");
}

Command* AddTaskBehaviour::CreateMoveToTopCommand()
{
    if (!task_) return nullptr;
    // The null parent places the task at the top level; release passes it on to the command.
    return new StructureAddTaskCommand(structure_, task_.release(), nullptr);
}

template <class Builder> Command* AddTaskBehaviour::Build(PlanItemRep* other)
{
    if (!task_ || !other || !other->GetBehaviour()) return nullptr;
    Command* command = nullptr;
    Builder builder(structure_, task_.get(), &command);
    other->GetBehaviour()->Accept(builder);
    // The task is given up only when a command was built. A row that is no task row leaves command
    // null, so the task stays here and another target can still be tried.
    if (command) static_cast<void>(task_.release());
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
