#pragma once

#include "core/time/TimeSpan.h"

// A stored count of minutes from the start of a day as a span.
inline TimeSpan MinutesToTimeSpan(int minutes)
{
    return TimeSpan(minutes / 1440, minutes % 1440 / 60, minutes % 60, 0);
}
