#pragma once

#include "core/time/Day.h"
#include "core/time/Time.h"
#include "core/time/TimeSpan.h"

#include <type_traits>

// The first day the time type knows: 1980-01-01 in plans, day 0 in templates.
template <class TimeT> void SetEarliestDay(Day<TimeT>& day)
{
    if constexpr (std::is_same_v<TimeT, Time>) {
        Time earliest;
        day = Day<Time>(earliest.SetEarliest());
    } else {
        day = Day<TimeSpan>(TimeSpan());
    }
}
