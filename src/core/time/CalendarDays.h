#pragma once

#include "core/time/Day.h"
#include "core/time/Time.h"
#include "core/time/TimeSpan.h"
#include "core/time/WorkingDays.h"

// Whole-day steps and working-day tests on the days of plans (Day<Time>) and of templates
// (Day<TimeSpan>), so that the constraint and activity templates treat both alike.

inline Day<Time> MoveDays(const Day<Time>& day, int days)
{
    Time t = day.AsTime();
    return Day<Time>(t.AddDays(days));
}

inline Day<TimeSpan> MoveDays(const Day<TimeSpan>& day, int days)
{
    return Day<TimeSpan>(day.AsTimeSpan().Plus(TimeSpan(days, 0, 0, 0)));
}

// Calendar days from a to b.
inline int CalendarDaysFromTo(const Day<Time>& a, const Day<Time>& b)
{
    return b.AsTime().DayNumber() - a.AsTime().DayNumber();
}

inline int CalendarDaysFromTo(const Day<TimeSpan>& a, const Day<TimeSpan>& b)
{
    return b.AsTimeSpan().Days() - a.AsTimeSpan().Days();
}

inline bool IsWorkDay(const Day<Time>& day)
{
    return IsWorkingDay(day.AsTime());
}

inline bool IsWorkDay(const Day<TimeSpan>& day)
{
    return IsWorkingDayOffset(day.AsTimeSpan());
}
