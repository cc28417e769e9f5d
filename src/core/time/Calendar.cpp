/*
 * Converts between dates and day numbers and derives weekdays and ISO weeks by plain arithmetic,
 * with no state kept. DateFromDayNumber guesses a month and corrects it through DayNumberFromDate.
 * WeekNumber and WeekYear both decide by the week's Thursday.
 */
#include "core/time/Calendar.h"

namespace
{
constexpr int DaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

// Rounds down where C++ division truncates: for -1 and 12 it gives -1 and FloorMod gives 11, so
// month 0 becomes December of the year before.
int FloorDiv(int a, int b)
{
    int q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int FloorMod(int a, int b)
{
    return a - FloorDiv(a, b) * b;
}
} // namespace

bool IsLeapYear(int year)
{
    if (year % 100 == 0) return year % 400 == 0;
    return year % 4 == 0;
}

int DayNumberFromDate(int day, int month, int year)
{
    // A month outside the table would read past it; carry it into the year instead.
    year += FloorDiv(month - 1, 12);
    month = FloorMod(month - 1, 12) + 1;
    int leapDays = (year / 4 - 494) - (year / 400 - 4) + (year / 100 == 20 ? 1 : 0);
    // leapDays already counts this year's leap day, which dates in January and February have not
    // reached.
    int correction = (month <= 2 && IsLeapYear(year)) ? 1 : 0;
    return 365 * (year - 1980) + leapDays + DaysBeforeMonth[month - 1] + day - correction;
}

int DateFromDayNumber(int dayNumber, int& day, int& month, int& year)
{
    // The estimate from the mean Gregorian year is never earlier than the true month.
    double estimate = (static_cast<double>(dayNumber) + 28.0) * 12.0 / 365.2425;
    int months = static_cast<int>(estimate);
    if (estimate < 0 && months != estimate) --months;
    year = 1980 + FloorDiv(months, 12);
    month = FloorMod(months, 12) + 1;
    day = dayNumber - DayNumberFromDate(0, month, year);
    // Day 31 is first estimated as February 1980 and gives day 0 there; one step back makes it 31
    // January.
    while (day <= 0) {
        if (--month == 0) {
            month = 12;
            --year;
        }
        day = dayNumber - DayNumberFromDate(0, month, year);
    }
    return year;
}

int DayOfWeek(int dayNumber)
{
    return FloorMod(dayNumber, 7);
}

int DayOfYear(int dayNumber)
{
    if (dayNumber < 367) return dayNumber;
    // Cycles of 1461 days start with the leap year 1980: day 367 has r = 366 and is day 1 of 1981.
    int r = (dayNumber - 1) % 1461;
    if (r < 366) return r + 1;
    return (r - 1) % 365 + 1;
}

bool IsInLeapYear(int dayNumber)
{
    return FloorMod(dayNumber - 1, 1461) < 366;
}

int WeekNumber(int dayNumber)
{
    if (dayNumber <= 0) return 52;
    int d = DayOfYear(dayNumber);
    int w = DayOfWeek(dayNumber);
    // d - w + 3 is the Thursday's day of the year. 1 January 2000 gives 5 / 7 = 0 and so takes
    // week 52 from 31 December 1999.
    int week = (d - w + 9) / 7;
    if (week > 52 && d - w + 3 > 365 + (IsInLeapYear(dayNumber) ? 1 : 0)) return 1;
    if (week <= 0) return WeekNumber(dayNumber - d);
    return week;
}

int WeekYear(int dayNumber)
{
    int day, month, year;
    return DateFromDayNumber(dayNumber - DayOfWeek(dayNumber) + 3, day, month, year);
}
