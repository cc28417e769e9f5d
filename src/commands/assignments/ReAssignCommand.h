#pragma once

#include "commands/assignments/RelinkCommand.h"
#include "core/framework/ModelForward.h"

template <class Row, class Other, class TimeT> class Assignment;

// Hands the demand a linked piece covers on the other side to an open piece of another row of
// the same side: frees the link, then links the target with the freed time.
template <class Row, class Other, class TimeT> class ReAssignCommand : public RelinkCommand
{
public:
    using AssignmentT = Assignment<Row, Other, TimeT>;

    // target: an open piece; dragged: a linked piece of the same side.
    ReAssignCommand(AssignmentT* target, AssignmentT* dragged);

    // 0, with the freeing undone, when the freed time does not reach the target.
    int Do() override;

private:
    AssignmentT* target_;
    AssignmentT* dragged_;
};

extern template class ReAssignCommand<Task, Resource, Time>;
extern template class ReAssignCommand<Resource, Task, Time>;
extern template class ReAssignCommand<Task, Resource, TimeSpan>;
extern template class ReAssignCommand<Resource, Task, TimeSpan>;
