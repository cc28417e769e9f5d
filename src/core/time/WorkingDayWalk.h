#pragma once

#include "core/time/CalendarDays.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

#include <algorithm>
#include <optional>
#include <vector>

// The one walk over the days of plans (Day<Time>) and templates (Day<TimeSpan>). It steps a
// calendar day at a time over the days of its window that count: every day when all days count,
// otherwise the working days (weekdays and special days of the open plan; a template's weekdays).
// It never leaves its window, so days off that fill the rest of it end the walk with no day
// instead of holding it or handing out a day off. Every day it answers lies inside the window.
template <class D> class WorkingDayWalk
{
public:
    using Days = Range<D>;

    WorkingDayWalk(const Days& window, int allDays) : window_(window), allDays_(allDays) {}

    const Days& GetWindow() const { return window_; }
    int CountsAllDays() const { return allDays_; }

    // The day lies inside the window and counts.
    bool Counts(const D& day) const { return window_.ContainsTime(day) && (allDays_ || IsWorkDay(day)); }

    // The first counting day on or after the day.
    std::optional<D> Next(const D& day) const
    {
        for (D d = std::max(day, window_.From()); d < window_.To(); d = MoveDays(d, 1))
            if (allDays_ || IsWorkDay(d)) return d;
        return std::nullopt;
    }
    // The last counting day on or before the day.
    std::optional<D> Previous(const D& day) const
    {
        if (!(window_.From() < window_.To())) return std::nullopt;
        for (D d = std::min(day, MoveDays(window_.To(), -1)); window_.From() <= d; d = MoveDays(d, -1))
            if (allDays_ || IsWorkDay(d)) return d;
        return std::nullopt;
    }
    // The n-th counting day after the day, or before it when n is negative; the day itself is
    // not one of them, and n = 0 answers the day as it is.
    std::optional<D> Step(const D& day, int n) const
    {
        std::optional<D> d = day;
        for (; n > 0 && d; --n)
            d = Next(MoveDays(*d, 1));
        for (; n < 0 && d; ++n)
            d = Previous(MoveDays(*d, -1));
        return d;
    }

    // An end (the day after a range's last day) moved later until the day before it counts.
    std::optional<D> NextEnd(const D& end) const { return EndAfter(Next(MoveDays(end, -1))); }
    // An end moved earlier until the day before it counts.
    std::optional<D> PreviousEnd(const D& end) const { return EndAfter(Previous(MoveDays(end, -1))); }

    // The first counting day of the window and the end of its last one.
    std::optional<D> First() const { return Next(window_.From()); }
    std::optional<D> LastEnd() const { return PreviousEnd(window_.To()); }

    // The counting days of the range that lie inside the window.
    int Count(const Days& days) const
    {
        int count = 0;
        const D end = std::min(days.To(), window_.To());
        for (D d = std::max(days.From(), window_.From()); d < end; d = MoveDays(d, 1))
            if (allDays_ || IsWorkDay(d)) ++count;
        return count;
    }

    // The first n counting days on or after the day, in order; fewer when the window ends first.
    std::vector<D> DaysFrom(const D& day, int n) const
    {
        std::vector<D> days;
        for (std::optional<D> d = Next(day); d && static_cast<int>(days.size()) < n;
             d = Next(MoveDays(*d, 1)))
            days.push_back(*d);
        return days;
    }
    // Every counting day of the window, in order.
    std::vector<D> CountingDays() const
    {
        std::vector<D> days;
        for (std::optional<D> d = First(); d; d = Next(MoveDays(*d, 1)))
            days.push_back(*d);
        return days;
    }

    // n counting days laid out from the first counting day on or after the day: from that day to
    // the end of the n-th. None when the window ends first; an empty range at the day for n <= 0.
    std::optional<Days> Forward(const D& from, int n) const
    {
        if (n <= 0) return Days(from, from);
        const std::optional<D> first = Next(from);
        const std::optional<D> last = first ? Step(*first, n - 1) : first;
        if (!last) return std::nullopt;
        return Days(*first, MoveDays(*last, 1));
    }
    // n counting days laid out back from the end: from the n-th counting day before it to the
    // end of the last counting day before it.
    std::optional<Days> Backward(const D& to, int n) const
    {
        if (n <= 0) return Days(to, to);
        const std::optional<D> last = Previous(MoveDays(to, -1));
        const std::optional<D> first = last ? Step(*last, 1 - n) : last;
        if (!first) return std::nullopt;
        return Days(*first, MoveDays(*last, 1));
    }

    // The days of an activity laid around a pivot: the first counting day on or after the pivot,
    // the given count of counting days before it and enough from it on to make the given count
    // from the pivot (that day at least). None when the window ends before all are laid.
    std::optional<Days> Around(const D& pivot, int before, int from) const
    {
        const std::optional<D> start = Next(pivot);
        const std::optional<D> first = start ? Step(*start, -before) : start;
        const std::optional<D> last = start ? Step(*start, std::max(from - 1, 0)) : start;
        if (!first || !last) return std::nullopt;
        return Days(*first, MoveDays(*last, 1));
    }

    // Where an activity may end so that n counting days lie between its end and the start (an
    // overlap of -n counting days when n is negative), and where one may start n counting days
    // after the end: the days a relative constraint allows. A walk that runs out stops at the
    // window's start or end.
    D EndBefore(const D& start, int n) const { return n >= 0 ? Back(start, n) : On(start, -n); }
    D StartAfter(const D& end, int n) const { return n >= 0 ? On(end, n) : Back(end, -n); }

private:
    // n counting days back from the end of the last counting day before the day.
    D Back(const D& day, int n) const
    {
        const std::optional<D> end = PreviousEnd(day);
        const std::optional<D> back = end ? Step(*end, -n) : end;
        return back.value_or(window_.From());
    }
    // n counting days on from the first counting day on or after the day.
    D On(const D& day, int n) const
    {
        const std::optional<D> first = Next(day);
        const std::optional<D> on = first ? Step(*first, n) : first;
        return on.value_or(window_.To());
    }

    static std::optional<D> EndAfter(const std::optional<D>& day)
    {
        if (!day) return std::nullopt;
        return MoveDays(*day, 1);
    }

    Days window_;
    int allDays_;
};

// The days of the range that count: all of them when all days count, else its working days.
template <class D> int CountWorkingDays(const Range<D>& days, int allDays = 0)
{
    return WorkingDayWalk<D>(days, allDays).Count(days);
}
