#pragma once

#include "core/Day.h"
#include "core/Time.h"
#include "core/TimeSpan.h"
#include "platform/win/WinTypes.h"

// The x of a day boundary in a row: minutes counted from day 0.
inline LONG BarMinutes(const Day<Time>& day)
{
    return day.AsTime().ToMinutes();
}
inline LONG BarMinutes(const Day<TimeSpan>& day)
{
    return day.AsTimeSpan().GetMinutes();
}
