#pragma once

#include "commands/assignments/BulkAssignmentRemoval.h"

// Empties every requirement, on both sides, whose period overlaps one day; the counterparts of
// its pairs are freed too, wherever they lie.
template <class Task_, class Resource_, class TimeT>
class DeleteAssignmentsAtTimeCommand : public BulkAssignmentRemoval<Task_, Resource_, TimeT>
{
public:
    using Base = BulkAssignmentRemoval<Task_, Resource_, TimeT>;

    DeleteAssignmentsAtTimeCommand(typename Base::FirstSchema* activities,
                                   typename Base::SecondSchema* duties, const TimeT& day)
        : Base(activities, duties), day_(day)
    {
    }

private:
    void Remove() override;

    TimeT day_;
};

extern template class DeleteAssignmentsAtTimeCommand<Task, Resource, Time>;
extern template class DeleteAssignmentsAtTimeCommand<Task, Resource, TimeSpan>;
