/*
 * Implements date and clock arithmetic on a day number plus a second of the day. Date parts are
 * recomputed through the calendar functions on each call, as nothing is cached. Adding or
 * subtracting spans ends in Normalise, which brings the second back into the day, while NextDay
 * and PrevDayPostfix change the fields directly and reset the time to midnight.
 */
#include "core/time/Time.h"

#include "core/time/Calendar.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

#include <ctime>

Time Time::Now()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    Time t;
    t.Set(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return t;
}

Time Time::Today()
{
    Time today;
    return today.SetToDateOf(Now());
}

// For counts from 0 to the coordinate limit this undoes ToMinutes: 1500 gives day 1 and second
// 3600, which is 1:00 on 1 January 1980.
Time Time::FromMinutes(int minutes)
{
    return Time(minutes / 1440, minutes % 1440 * 60);
}

TimeSpan Time::Difference(const Time& a, const Time& b)
{
    // The whole calendar, 43830 days of 86400 seconds, does not fit a signed 32-bit int, so the
    // sum is done in 64 bits.
    return TimeSpan::InitSeconds((std::int64_t{a.day_} - b.day_) * TimeSpan::SecondsPerDay +
                                 (std::int64_t{a.second_} - b.second_));
}

Time& Time::Set(int year, int month, int day, int hour, int minute, int second)
{
    // A day past the month's end runs on, so 32 January becomes 1 February. The clock does not
    // carry: hour 24 stays second 86400 and does not equal 0:00 of the next day.
    day_ = DayNumberFromDate(day, month, year);
    second_ = hour * 3600 + minute * 60 + second;
    return *this;
}

Time& Time::SetDate(int year, int month, int day)
{
    return Set(year, month, day, 0, 0, 0);
}

Time& Time::SetToDateOf(const Time& t)
{
    day_ = t.day_;
    second_ = 0;
    return *this;
}

Time& Time::SetEarliest()
{
    day_ = 1;
    second_ = 0;
    return *this;
}

int Time::Year() const
{
    int d, m, y;
    return DateFromDayNumber(day_, d, m, y);
}

int Time::Month() const
{
    int d, m, y;
    DateFromDayNumber(day_, d, m, y);
    return m;
}

int Time::Day() const
{
    int d, m, y;
    DateFromDayNumber(day_, d, m, y);
    return d;
}

int Time::GetDate(int& day, int& month, int& year) const
{
    return DateFromDayNumber(day_, day, month, year);
}

int Time::Weekday() const
{
    return DayOfWeek(day_);
}

int Time::DayOfYear() const
{
    // Without the leading :: the name would find this member, which takes no argument.
    return ::DayOfYear(day_);
}

int Time::GetWeekNumber() const
{
    return WeekNumber(day_);
}

int Time::GetWeekYear() const
{
    return WeekYear(day_);
}

Time& Time::Normalise(std::int64_t total)
{
    std::int64_t days = total / TimeSpan::SecondsPerDay;
    std::int64_t second = total % TimeSpan::SecondsPerDay;
    // Division truncates toward zero, so going one second back from 0:00 of day 10 leaves
    // remainder -1; it becomes 86399 and the day steps back to 9.
    if (second < 0) {
        --days;
        second += TimeSpan::SecondsPerDay;
    }
    day_ = static_cast<int>(day_ + days);
    second_ = static_cast<int>(second);
    return *this;
}

Time& Time::Add(const TimeSpan& span)
{
    return Normalise(second_ + span.Seconds());
}

Time& Time::Subtract(const TimeSpan& span)
{
    return Normalise(second_ - span.Seconds());
}

Time Time::Plus(const TimeSpan& span) const
{
    Time t = *this;
    return t.Add(span);
}

Time Time::Minus(const TimeSpan& span) const
{
    Time t = *this;
    return t.Subtract(span);
}

Time& Time::AddDays(int days)
{
    return Add(TimeSpan::InitSeconds(days * TimeSpan::SecondsPerDay));
}

Time& Time::SubtractDays(int days)
{
    return Subtract(TimeSpan::InitSeconds(days * TimeSpan::SecondsPerDay));
}

Time& Time::NextDay()
{
    ++day_;
    second_ = 0;
    return *this;
}

Time Time::NextDayPostfix()
{
    Time old = *this;
    NextDay();
    return old;
}

Time Time::PrevDayPostfix()
{
    Time old = *this;
    --day_;
    second_ = 0;
    return old;
}

Day<Time> Time::PostDecrementDay()
{
    ::Day<Time> old(*this);
    SubtractDays(1);
    return old;
}

Range<Time> Time::DayRange() const
{
    return Range<Time>(*this, Plus(TimeSpan::InitSeconds(TimeSpan::SecondsPerDay)));
}

Time& EndOfTime(Time& t)
{
    return t.SetDate(2100, 1, 1);
}

// Counts full 24-hour stretches, not date changes: from noon to 11:00 the next day gives 0.
int DaysBetween(const Time& a, const Time& b)
{
    return Time::Difference(a, b).Days();
}

int WholeDaysBetween(const Time& a, const Time& b)
{
    return Time::Difference(a, b).Days();
}
