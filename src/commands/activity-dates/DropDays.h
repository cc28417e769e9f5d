#pragma once

#include "core/time/Day.h"
#include "core/time/Range.h"
#include "core/time/WorkingDayWalk.h"

#include <vector>

// The days a dropped activity gets on a row: the counting days of the new range cut to the free
// days, one per item from its start on; none past the cut range.
template <class D>
std::vector<D> DropDays(const Range<D>& free, const Range<D>& range, int count, int ignoreWeekends)
{
    const Range<D> cut = Range<D>::Intersect(free, range);
    return WorkingDayWalk<D>(cut, ignoreWeekends).DaysFrom(cut.From(), count);
}
