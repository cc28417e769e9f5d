#pragma once

#include "core/time/Day.h"
#include "core/time/Time.h"
#include "core/time/TimeSpan.h"

#include <type_traits>

// The moment of a logical x of a row's item coordinates: a count of minutes from the time line's
// start.
template <class TimeT> TimeT TimeFromMinutes(int minutes)
{
    if constexpr (std::is_same_v<TimeT, Time>)
        return Time::FromMinutes(minutes);
    else
        return TimeSpan(0, 0, minutes, 0);
}

// The day of such an x.
template <class TimeT> Day<TimeT> DayFromMinutes(int minutes)
{
    return Day<TimeT>(TimeFromMinutes<TimeT>(minutes));
}
