#pragma once

#include "core/plan/Assignment.h"
#include "core/plan/Requirement.h"
#include "core/time/Range.h"

// The first open piece of the requirement, in start order, that overlaps the range; null when
// there is none.
template <class Row, class Other, class TimeT>
Assignment<Row, Other, TimeT>* FirstOpenOverlapping(const Requirement<Row, Other, TimeT>& line,
                                                    const Range<TimeT>& range)
{
    for (const auto& entry : line.GetAssignments())
        if (!entry.second->GetPartner() && entry.second->GetRange().Overlaps(range))
            return entry.second.get();
    return nullptr;
}
