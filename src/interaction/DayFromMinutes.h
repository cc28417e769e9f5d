#pragma once

#include "core/Day.h"
#include "core/Time.h"
#include "core/TimeSpan.h"

#include <type_traits>

// The day of a logical x of a row's item coordinates: a count of minutes from the time line's start.
template <class TimeT> Day<TimeT> DayFromMinutes(int minutes)
{
    if constexpr (std::is_same_v<TimeT, Time>)
        return Day<Time>(Time::FromMinutes(minutes));
    else
        return Day<TimeSpan>(TimeSpan(0, 0, minutes, 0));
}
