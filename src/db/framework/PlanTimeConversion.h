#pragma once

#include "db/framework/TimestampConversion.h"

// The stored form of either time type: a plan's calendar value, a template's offset.
inline TIMESTAMP_STRUCT ToTimestamp(const Time& t)
{
    return TimeToTimestamp(t);
}
inline TIMESTAMP_STRUCT ToTimestamp(const TimeSpan& s)
{
    return TimeSpanToTimestamp(s);
}

template <class TimeT> TimeT FromTimestamp(const TIMESTAMP_STRUCT& ts);
template <> inline Time FromTimestamp<Time>(const TIMESTAMP_STRUCT& ts)
{
    return TimestampToTime(ts);
}
template <> inline TimeSpan FromTimestamp<TimeSpan>(const TIMESTAMP_STRUCT& ts)
{
    return TimestampToTimeSpan(ts);
}
