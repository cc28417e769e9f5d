#pragma once

#include "commands/composite/ChildCommands.h"
#include "core/framework/Command.h"
#include "core/framework/ModelForward.h"

// Removes every duty of one employee row as one undo step: one delete per duty, in the row's start
// order, each with its counterparts on the activity side and with its remove and add events, so
// the duty views follow. An employee without duties still gives an undoable step. A duty its row
// no longer holds refuses the whole step, which then changes nothing.
template <class Row, class Other, class TimeT> class DeletePlanItemsCommand : public Command
{
public:
    DeletePlanItemsCommand(PlanSchema<Row, Other, TimeT>* schema, Row* row);

    int Do() override;
    void Undo() override;
    void Redo() override;
    int Reapply() override;
    int IsUndoable() override { return 1; }
    int HasEffect() override { return 1; }

    std::size_t CountChildren() const { return children_.Count(); }

private:
    ChildCommands children_;
    int done_ = 0;
};

extern template class DeletePlanItemsCommand<Resource, Task, Time>;
extern template class DeletePlanItemsCommand<Resource, Task, TimeSpan>;
