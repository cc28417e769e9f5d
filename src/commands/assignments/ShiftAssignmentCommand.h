#pragma once

#include "commands/assignments/RelinkCommand.h"
#include "core/framework/ModelForward.h"

template <class Row, class Other, class TimeT> class Assignment;

// Moves an employee's linked duty time from its activity to an open piece of another: frees the
// link, then links the freed duty time with the target. Only the duty plan instance exists.
template <class Row, class Other, class TimeT> class ShiftAssignmentCommand : public RelinkCommand
{
public:
    using DraggedT = Assignment<Row, Other, TimeT>;
    using TargetT = Assignment<Other, Row, TimeT>;

    ShiftAssignmentCommand(DraggedT* dragged, TargetT* target);

    // 0, with the freeing undone, when the freed time does not reach the target.
    int Do() override;

private:
    DraggedT* dragged_;
    TargetT* target_;
};

extern template class ShiftAssignmentCommand<Resource, Task, Time>;
