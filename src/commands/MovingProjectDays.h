#pragma once

#include "commands/ActivityDays.h"
#include "core/CalendarDays.h"
#include "core/Day.h"
#include "core/Range.h"

// Day steps of the linked-activity drag. A snap gives up after a week, so that a calendar
// without working days cannot hold the drag in a loop.
namespace moving_days
{
// a - b in calendar days.
template <class D> int DaysBetween(const D& a, const D& b)
{
    return CalendarDaysFromTo(b, a);
}

// Steps a start until it is a working day.
template <class D> void SnapFrom(D& from, int direction, int ignoreWeekends)
{
    for (int step = 0; !ignoreWeekends && step < 7 && !IsWorkDay(from); ++step)
        from = MoveDays(from, direction);
}

// Steps an end until the day before it is a working day.
template <class D> void SnapTo(D& to, int direction, int ignoreWeekends)
{
    for (int step = 0; !ignoreWeekends && step < 7 && !IsWorkDay(MoveDays(to, -1)); ++step)
        to = MoveDays(to, direction);
}

// Whether a day taken into a rebuilt range counts toward its length.
template <class D> bool Counts(const D& day, int ignoreWeekends)
{
    return ignoreWeekends || IsWorkDay(day);
}

// Both ends shifted by the neighbour's movement, forward when it moved, backward when not.
template <class D> Range<D> RigidShift(Range<D> range, int len, int ignoreWeekends)
{
    const int direction = len != 0 ? 1 : -1;
    range.FromRef() = MoveDays(range.From(), len);
    SnapFrom(range.FromRef(), direction, ignoreWeekends);
    range.ToRef() = MoveDays(range.To(), len);
    SnapTo(range.ToRef(), direction, ignoreWeekends);
    return range;
}
} // namespace moving_days
