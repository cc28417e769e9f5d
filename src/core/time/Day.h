#pragma once

#include "core/time/Time.h"
#include "core/time/TimeSpan.h"

template <class T> class Day;

// A Time cut to 0:00:00 of its date.
template <> class Day<Time>
{
public:
    constexpr Day() = default;
    explicit constexpr Day(const Time& t) : value_(t.DayNumber(), 0) {}

    constexpr Time AsTime() const { return value_; }

    constexpr bool operator==(const Day&) const = default;
    constexpr auto operator<=>(const Day&) const = default;

private:
    Time value_;
};

// A TimeSpan cut to whole days, toward zero: -1.5 days gives -1 day.
template <> class Day<TimeSpan>
{
public:
    constexpr Day() = default;
    explicit constexpr Day(const TimeSpan& s) : value_(s.Days(), 0, 0, 0) {}

    constexpr TimeSpan AsTimeSpan() const { return value_; }

    constexpr bool operator==(const Day&) const = default;
    constexpr auto operator<=>(const Day&) const = default;

private:
    TimeSpan value_;
};

// Whole days of (s - n days).
inline Day<TimeSpan> SubtractDays(const TimeSpan& s, int n)
{
    return Day<TimeSpan>(s - TimeSpan(n, 0, 0, 0));
}

// Whole days of (a - b).
inline int DaysBetweenSpans(const TimeSpan& a, const TimeSpan& b)
{
    return (a - b).Days();
}
