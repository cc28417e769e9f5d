/*
 * Turns a period, of plan times or of template offsets, into the range of days it covers.
 */
#include "core/time/WholeDaysOf.h"

#include "core/time/CalendarDays.h"

Range<Day<Time>> WholeDaysOf(const Range<Time>& period)
{
    Day<Time> from(period.From());
    const Time& start = period.From();
    if (start.GetHour() != 0 || start.GetMinute() != 0) from = MoveDays(from, 1);
    return Range<Day<Time>>(from, Day<Time>(period.To()));
}

Range<Day<TimeSpan>> WholeDaysOf(const Range<TimeSpan>& period)
{
    Day<TimeSpan> from(period.From());
    // 1440 is the number of minutes in a day: an offset of 1500 leaves 60, so the range begins on
    // day 2, not day 1.
    if (period.From().GetMinutes() % 1440 != 0) from = MoveDays(from, 1);
    return Range<Day<TimeSpan>>(from, Day<TimeSpan>(period.To()));
}
