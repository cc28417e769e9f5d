#pragma once

#include "core/time/TimeSpan.h"

#include <compare>
#include <cstdint>

template <class T> class Day;
template <class T> class Range;

// An absolute moment: a day number (1 = 1 January 1980, 0 = not set) and the second of that day.
// Arithmetic keeps the second in 0..86399; Set stores it unchanged.
class Time
{
public:
    constexpr Time() = default;
    constexpr Time(int dayNumber, int second) : day_(dayNumber), second_(second) {}

    static constexpr Time Zero() { return Time(); }
    static Time Now();
    // Midnight of the present day.
    static Time Today();
    static Time FromMinutes(int minutes);
    static TimeSpan Difference(const Time& a, const Time& b);

    Time& Set(int year, int month, int day, int hour, int minute, int second);
    Time& SetDate(int year, int month, int day);
    Time& SetToDateOf(const Time& t);
    Time& SetEarliest();

    constexpr int DayNumber() const { return day_; }
    constexpr int SecondOfDay() const { return second_; }

    int Year() const;
    int Month() const;
    int Day() const;
    // Returns the year.
    int GetDate(int& day, int& month, int& year) const;
    int GetHour() const { return second_ / 3600; }
    int GetMinute() const { return second_ / 60 % 60; }
    int GetSecond() const { return second_ % 60; }
    // 0 Monday ... 6 Sunday.
    int Weekday() const;
    int GetDayOfWeek() const { return Weekday(); }
    int DayOfYear() const;
    int GetWeekNumber() const;
    // The year the ISO week belongs to, which differs from Year() around New Year.
    int GetWeekYear() const;
    constexpr bool IsSet() const { return day_ > 0; }

    Time& Add(const TimeSpan& span);
    Time& Subtract(const TimeSpan& span);
    Time Plus(const TimeSpan& span) const;
    Time Minus(const TimeSpan& span) const;
    Time& AddDays(int days);
    Time& AdvanceDays(int days) { return AddDays(days); }
    Time& AddOneDay() { return AddDays(1); }
    Time& SubtractDays(int days);
    // 0:00:00 of the following day.
    Time& NextDay();
    Time NextDayPostfix();
    // This becomes 0:00:00 of the previous day.
    Time PrevDayPostfix();
    // Returns the old value cut to its day; this goes back 86400 seconds, time of day kept.
    ::Day<Time> PostDecrementDay();
    // [this, this + one day).
    Range<Time> DayRange() const;

    // Minutes from day 0, within the coordinate limit (MinuteCoordinateLimit).
    int ToMinutes() const { return ClampMinutes(std::int64_t{day_} * 1440 + second_ / 60); }

    constexpr bool operator==(const Time&) const = default;
    constexpr std::strong_ordering operator<=>(const Time&) const = default;

private:
    Time& Normalise(std::int64_t totalSeconds);

    int day_ = 0;
    int second_ = 0;
};

// 1 January 2100, 0:00:00: the end of periods that have no end.
Time& EndOfTime(Time& t);

// Whole days from b to a, truncated toward zero.
int DaysBetween(const Time& a, const Time& b);
int WholeDaysBetween(const Time& a, const Time& b);
inline bool TimeEqual(const Time& a, const Time& b)
{
    return a == b;
}
