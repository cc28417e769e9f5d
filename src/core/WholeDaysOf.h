#pragma once

#include "core/Day.h"
#include "core/Range.h"
#include "core/Time.h"
#include "core/TimeSpan.h"

// The whole days of a period: from the day of its start, moved on by one day when the start has
// an hour or minute part, to the day of its end.
Range<Day<Time>> WholeDaysOf(const Range<Time>& period);
Range<Day<TimeSpan>> WholeDaysOf(const Range<TimeSpan>& period);
