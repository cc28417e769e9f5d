#pragma once

#include "commands/ChildCommands.h"
#include "core/Command.h"
#include "core/ModelForward.h"

#include <vector>

// Takes every piece of the listed plan items off, open or paired, the counterparts on the other
// side with them, as one undo step: afterwards each requirement holds only new open time. The
// removals are built at once, in item, requirement and start order.
template <class Row, class Other, class TimeT> class DeleteListOfAssignmentsCommand : public Command
{
public:
    using SchemaT = PlanSchema<Row, Other, TimeT>;
    using ItemT = PlanItem<Row, Other, TimeT>;

    DeleteListOfAssignmentsCommand(SchemaT* schema, const std::vector<ItemT*>& items);

    int Do() override
    {
        children_.DoAll();
        return 1;
    }
    void Undo() override { children_.UndoAll(); }
    void Redo() override { children_.RedoAll(); }
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    const ChildCommands& GetChildren() const { return children_; }

private:
    ChildCommands children_;
};

extern template class DeleteListOfAssignmentsCommand<Task, Resource, Time>;
