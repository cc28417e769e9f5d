#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"

// A period's end is exclusive: the last day it covers is the midnight of the day before its end.
inline Time LastDayOf(const Range<Time>& period)
{
    Time last;
    last.SetToDateOf(period.To().Minus(TimeSpan(1, 0, 0, 0)));
    return last;
}
