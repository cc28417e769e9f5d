#pragma once

#include "commands/assignments/BulkAssignmentRemoval.h"

// Empties the whole plan: every requirement ends with one open piece over its item's period.
template <class Task_, class Resource_, class TimeT>
class DeleteAllAssignmentsCommand : public BulkAssignmentRemoval<Task_, Resource_, TimeT>
{
public:
    using Base = BulkAssignmentRemoval<Task_, Resource_, TimeT>;

    DeleteAllAssignmentsCommand(typename Base::FirstSchema* activities, typename Base::SecondSchema* duties)
        : Base(activities, duties)
    {
    }

private:
    void Remove() override;
};

extern template class DeleteAllAssignmentsCommand<Task, Resource, Time>;
extern template class DeleteAllAssignmentsCommand<Task, Resource, TimeSpan>;
