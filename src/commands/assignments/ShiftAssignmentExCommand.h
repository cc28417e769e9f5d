#pragma once

#include "commands/assignments/RelinkCommand.h"
#include "core/framework/ModelForward.h"

template <class Row, class Other, class TimeT> class Assignment;

// As ShiftAssignmentCommand, onto a new requirement line of a plan activity item.
template <class Row, class Other, class TimeT> class ShiftAssignmentExCommand : public RelinkCommand
{
public:
    using DraggedT = Assignment<Row, Other, TimeT>;
    using ItemT = PlanItem<Other, Row, TimeT>;

    ShiftAssignmentExCommand(DraggedT* dragged, ItemT* item);

    // 0, with the freeing undone, when no freed duty time overlaps the item.
    int Do() override;

private:
    DraggedT* dragged_;
    ItemT* item_;
};

extern template class ShiftAssignmentExCommand<Resource, Task, Time>;
