#pragma once

#include "core/CalendarDays.h"
#include "core/Day.h"

// The steps over non-working days that place dragged activities. A week without a working day
// stops each search after seven days, so that it cannot run on for ever.
namespace working_days
{
// On to the first working day, the day itself when it is one.
inline void ForwardOverNonWorking(Day<Time>& d)
{
    for (int i = 0; i < 7 && !IsWorkDay(d); ++i)
        d = MoveDays(d, 1);
}

// Back to the last working day, the day itself when it is one.
inline void BackOverNonWorking(Day<Time>& d)
{
    for (int i = 0; i < 7 && !IsWorkDay(d); ++i)
        d = MoveDays(d, -1);
}

// An end day back to right after a working day.
inline void BackToAfterWorking(Day<Time>& d)
{
    for (int i = 0; i < 7 && !IsWorkDay(MoveDays(d, -1)); ++i)
        d = MoveDays(d, -1);
}

// An end day on until the day before it is a working day.
inline void ForwardToAfterWorking(Day<Time>& d)
{
    for (int i = 0; i < 7 && !IsWorkDay(MoveDays(d, -1)); ++i)
        d = MoveDays(d, 1);
}
} // namespace working_days
