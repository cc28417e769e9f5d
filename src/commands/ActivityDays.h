#pragma once

#include "core/CalendarDays.h"
#include "core/Day.h"
#include "core/Range.h"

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

// The days d, from <= d < to, that count: every day when weekends are ignored, else working days.
template <class D> int CountDays(const Range<D>& range, int ignoreWeekends)
{
    int count = 0;
    for (D d = range.From(); d < range.To(); d = MoveDays(d, 1))
        if (ignoreWeekends || IsWorkDay(d)) ++count;
    return count;
}

// Moves d on to the first day that counts. A week without a working day has none: then it
// answers false, so that the search cannot run on for ever.
template <class D> bool AdvanceToCountingDay(D& d, int ignoreWeekends)
{
    if (ignoreWeekends) return true;
    for (int step = 0; step < 7; ++step, d = MoveDays(d, 1))
        if (IsWorkDay(d)) return true;
    return false;
}

// With equal starts: from the earlier to the later end; otherwise from the earlier to the later
// start. The days that one range has and the other lacks at one end.
template <class D> Range<D> RangeChangeSpan(const Range<D>& a, const Range<D>& b)
{
    if (a.From() == b.From()) return Range<D>(std::min(a.To(), b.To()), std::max(a.To(), b.To()));
    return Range<D>(std::min(a.From(), b.From()), std::max(a.From(), b.From()));
}
} // namespace activity_days
