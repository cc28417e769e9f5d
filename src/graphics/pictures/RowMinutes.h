#pragma once

#include "core/time/Day.h"
#include "core/time/Time.h"
#include "core/time/TimeSpan.h"

// The x of a moment in a row's logical space: minutes from day 0 (plans) or from the template's
// start (templates).
inline int RowMinutes(const Time& t)
{
    return t.ToMinutes();
}
inline int RowMinutes(const TimeSpan& t)
{
    return t.GetMinutes();
}
inline int RowMinutes(const Day<Time>& d)
{
    return d.AsTime().ToMinutes();
}
inline int RowMinutes(const Day<TimeSpan>& d)
{
    return d.AsTimeSpan().GetMinutes();
}
