/*
 * Narrows the shared bulk removal to pairs marked automatic; the base supplies Do, Undo and Redo
 * and calls Remove from Do alone.
 */
#pragma once

#include "commands/assignments/BulkAssignmentRemoval.h"

// Removes the pairs that automatic allocation made; manual pairs stay.
template <class Task_, class Resource_, class TimeT>
class DeleteAutoAssignmentsCommand : public BulkAssignmentRemoval<Task_, Resource_, TimeT>
{
public:
    using Base = BulkAssignmentRemoval<Task_, Resource_, TimeT>;

    DeleteAutoAssignmentsCommand(typename Base::FirstSchema* activities, typename Base::SecondSchema* duties)
        : Base(activities, duties)
    {
    }

private:
    void Remove() override;
};

// One order of the two sides is enough, as each run covers both.
extern template class DeleteAutoAssignmentsCommand<Task, Resource, Time>;
extern template class DeleteAutoAssignmentsCommand<Task, Resource, TimeSpan>;
