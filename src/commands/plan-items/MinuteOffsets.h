#pragma once

#include "core/time/Time.h"
#include "core/time/TimeSpan.h"

// Whole-minute arithmetic on both time types, as the mouse gestures count: offsets are minutes,
// positive towards later times; a plan time carries into the next or previous day.
inline Time ShiftedByMinutes(const Time& t, int minutes)
{
    return t.Plus(TimeSpan(0, 0, minutes, 0));
}
inline TimeSpan ShiftedByMinutes(const TimeSpan& t, int minutes)
{
    return t.Plus(TimeSpan(0, 0, minutes, 0));
}

// later - earlier.
inline TimeSpan SpanBetween(const Time& later, const Time& earlier)
{
    return Time::Difference(later, earlier);
}
inline TimeSpan SpanBetween(const TimeSpan& later, const TimeSpan& earlier)
{
    return later - earlier;
}

// Minutes since the midnight of the day that holds the moment.
inline int MinuteOfDay(const Time& t)
{
    return t.SecondOfDay() / 60;
}
inline int MinuteOfDay(const TimeSpan& t)
{
    return static_cast<int>(t.Seconds() % TimeSpan::SecondsPerDay / 60);
}
