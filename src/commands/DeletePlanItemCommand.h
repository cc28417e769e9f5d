#pragma once

#include "commands/ChildCommands.h"
#include "core/Command.h"
#include "core/ModelForward.h"

// Deletes a plan item as one undo step: first the counterparts its assigned segments hold on the
// other side become open time, then the item leaves its row and its activity.
template <class Row, class Other, class TimeT> class DeletePlanItemCommand : public Command
{
public:
    DeletePlanItemCommand(PlanItem<Row, Other, TimeT>* item, int quiet);

    int Do() override;
    void Undo() override { children_.UndoAll(); }
    void Redo() override { children_.RedoAll(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    const ChildCommands& GetChildren() const { return children_; }

private:
    ChildCommands children_;
};

extern template class DeletePlanItemCommand<Task, Resource, Time>;
extern template class DeletePlanItemCommand<Resource, Task, Time>;
extern template class DeletePlanItemCommand<Task, Resource, TimeSpan>;
extern template class DeletePlanItemCommand<Resource, Task, TimeSpan>;
