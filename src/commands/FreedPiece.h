#pragma once

#include "core/Assignment.h"
#include "core/Range.h"
#include "core/Requirement.h"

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
