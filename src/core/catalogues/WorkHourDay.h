#pragma once

#include "core/time/Range.h"
#include "core/time/TimeSpan.h"

// One weekday of a work-hour profile: the working period as offsets from the start of the day,
// the total breaks within it, and whether the day is off (non-zero).
struct WorkHourDay {
    Range<TimeSpan> period;
    TimeSpan breaks;
    int off = 0;

    TimeSpan From() const { return period.From(); }
    TimeSpan To() const { return period.To(); }
    // Worked minutes: 0 when off; negative when the day ends before it starts or the break is
    // longer than the day.
    int NetMinutes() const
    {
        return off ? 0 : period.To().GetMinutes() - period.From().GetMinutes() - breaks.GetMinutes();
    }
};
