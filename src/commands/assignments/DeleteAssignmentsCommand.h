/*
 * Adds a target row to the shared bulk removal, which supplies Do, Undo and Redo; only Remove is
 * specific to this command.
 */
#pragma once

#include "commands/assignments/BulkAssignmentRemoval.h"

// Empties one row of one side: every pair it holds is removed on both sides.
template <class Row, class Other, class TimeT>
class DeleteAssignmentsCommand : public BulkAssignmentRemoval<Row, Other, TimeT>
{
public:
    using Base = BulkAssignmentRemoval<Row, Other, TimeT>;

    // The schema passed as own is the one searched for the target, so it must be the side that the
    // target's row is on.
    DeleteAssignmentsCommand(typename Base::FirstSchema* own, typename Base::SecondSchema* other, Row* target)
        : Base(own, other), target_(target)
    {
    }

private:
    void Remove() override;

    // Not owned; Remove uses it to look up the row.
    Row* target_;
};

extern template class DeleteAssignmentsCommand<Task, Resource, Time>;
extern template class DeleteAssignmentsCommand<Resource, Task, Time>;
extern template class DeleteAssignmentsCommand<Task, Resource, TimeSpan>;
extern template class DeleteAssignmentsCommand<Resource, Task, TimeSpan>;
