#pragma once

#include "core/Range.h"
#include "core/TimeSpan.h"

// One weekday of a work-hour profile: the working period as offsets from the start of the day,
// the total breaks within it, and whether the day is off (non-zero).
struct WorkHourDay {
    Range<TimeSpan> period;
    TimeSpan breaks;
    int off = 0;
};
