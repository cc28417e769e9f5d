#pragma once

#include "core/CalendarDays.h"
#include "core/Day.h"
#include "core/Range.h"

#include <vector>

// The days a dropped activity gets on a row: from the start of the new range cut to the free
// days, one per item, skipping days off unless weekends are ignored; days past the cut range are
// not given.
template <class D>
std::vector<D> DropDays(const Range<D>& free, const Range<D>& range, int count, int ignoreWeekends)
{
    const Range<D> cut = Range<D>::Intersect(free, range);
    std::vector<D> days;
    D d = cut.From();
    while (static_cast<int>(days.size()) < count && cut.From() <= d && d < cut.To()) {
        days.push_back(d);
        d = MoveDays(d, 1);
        if (ignoreWeekends) continue;
        // A week without a working day gives nothing more.
        int step = 0;
        for (; step < 7 && !IsWorkDay(d); ++step)
            d = MoveDays(d, 1);
        if (step == 7) break;
    }
    return days;
}
