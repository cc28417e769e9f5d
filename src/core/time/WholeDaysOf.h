#pragma once

#include "core/time/Day.h"
#include "core/time/Range.h"
#include "core/time/Time.h"
#include "core/time/TimeSpan.h"

// The whole days of a period: from the day of its start, moved on by one day when the start has
// an hour or minute part, to the day of its end.
Range<Day<Time>> WholeDaysOf(const Range<Time>& period);
Range<Day<TimeSpan>> WholeDaysOf(const Range<TimeSpan>& period);
