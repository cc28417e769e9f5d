#pragma once

#include "commands/composite/ChildListCommand.h"
#include "core/framework/ModelForward.h"

template <class Row, class Other, class TimeT> class Assignment;

// Frees an assignment and its counterpart on the other side as one undo step, so that neither
// half keeps a link to a piece the model no longer holds.
template <class Row, class Other, class TimeT> class DeleteAssignmentExCommand : public ChildListCommand
{
public:
    // The assignment must have a counterpart.
    explicit DeleteAssignmentExCommand(Assignment<Row, Other, TimeT>* assignment);
};

extern template class DeleteAssignmentExCommand<Task, Resource, Time>;
extern template class DeleteAssignmentExCommand<Resource, Task, Time>;
extern template class DeleteAssignmentExCommand<Task, Resource, TimeSpan>;
extern template class DeleteAssignmentExCommand<Resource, Task, TimeSpan>;
