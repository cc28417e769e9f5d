#pragma once

#include "commands/ChildCommands.h"
#include "core/Command.h"
#include "core/ModelForward.h"

template <class Row, class Other, class TimeT> class Assignment;

// As ShiftAssignmentCommand, onto a new requirement line of a plan activity item.
template <class Row, class Other, class TimeT> class ShiftAssignmentExCommand : public Command
{
public:
    using DraggedT = Assignment<Row, Other, TimeT>;
    using ItemT = PlanItem<Other, Row, TimeT>;

    ShiftAssignmentExCommand(DraggedT* dragged, ItemT* item);

    // 0, with the freeing undone, when no freed duty time overlaps the item.
    int Do() override;
    void Undo() override;
    void Redo() override;
    int IsUndoable() override { return done_; }
    int HasEffect() override { return done_; }

private:
    DraggedT* dragged_;
    ItemT* item_;
    ChildCommands children_;
    int done_ = 0;
};

extern template class ShiftAssignmentExCommand<Resource, Task, Time>;
