#pragma once

#include "core/time/CalendarDays.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

#include <algorithm>

// Day arithmetic of the commands that give activities new dates.
namespace activity_days
{
inline Time StartOf(const Day<Time>& day)
{
    return day.AsTime();
}

inline TimeSpan StartOf(const Day<TimeSpan>& day)
{
    return day.AsTimeSpan();
}

// From the start of the range's first day to the start of its end day.
template <class D> auto DaysSpan(const Range<D>& days)
{
    return Range<decltype(StartOf(days.From()))>(StartOf(days.From()), StartOf(days.To()));
}

// The whole day d as a period.
template <class D> auto WholeDay(const D& d)
{
    return Range<decltype(StartOf(d))>(StartOf(d), StartOf(MoveDays(d, 1)));
}

// With equal starts: from the earlier to the later end; otherwise from the earlier to the later
// start. The days that one range has and the other lacks at one end.
template <class D> Range<D> RangeChangeSpan(const Range<D>& a, const Range<D>& b)
{
    if (a.From() == b.From()) return Range<D>(std::min(a.To(), b.To()), std::max(a.To(), b.To()));
    return Range<D>(std::min(a.From(), b.From()), std::max(a.From(), b.From()));
}
} // namespace activity_days
