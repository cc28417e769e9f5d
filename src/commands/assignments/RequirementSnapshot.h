#pragma once

#include "commands/assignments/AssignmentSnapshot.h"
#include "core/framework/DirtyHandler.h"

#include <set>

// The record of one requirement that a bulk removal touched: its pieces before and after, and
// its dirty chain as it was when the record was made.
template <class Row, class Other, class TimeT> class RequirementSnapshot
{
public:
    explicit RequirementSnapshot(Requirement<Row, Other, TimeT>* requirement)
        : snapshot(requirement), dirty(*requirement)
    {
    }

    AssignmentSnapshot<Row, Other, TimeT> snapshot;
    DirtyHandler dirty;
    // The pieces the requirement held when the record was made.
    std::set<const Assignment<Row, Other, TimeT>*> initial;
};
