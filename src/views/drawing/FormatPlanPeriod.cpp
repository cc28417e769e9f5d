#include "views/drawing/FormatPlanPeriod.h"

#include "core/time/DateTexts.h"

#include <sstream>

namespace
{
Time DateOf(const Time& t)
{
    Time date;
    return date.SetToDateOf(t);
}

bool IsWholeMonth(const Time& first, const Time& last)
{
    Time after = last;
    after.AddDays(1);
    return first.Day() == 1 && after.Month() != last.Month();
}

std::string ShortDates(const Time& first, const Time& last)
{
    std::ostringstream text;
    WriteShortDate(text, first) << " to ";
    WriteShortDate(text, last);
    return text.str();
}
} // namespace

std::string FormatPlanPeriod(const Range<Time>& period)
{
    const Time first = DateOf(period.From());
    Time last = DateOf(period.To());
    last.SubtractDays(1);
    // The week-year, not the calendar year: 29 December to 4 January can be one week, and 1 January
    // and 31 December of one year can both lie in a week 52.
    if (first.GetWeekYear() == last.GetWeekYear() && first.GetWeekNumber() == last.GetWeekNumber())
        return "Week " + std::to_string(first.GetWeekNumber());
    if (first.Month() == last.Month() && IsWholeMonth(first, last)) {
        // The same month of two years is no month name: the dates carry the years.
        if (first.Year() != last.Year()) return ShortDates(first, last);
        char name[80];
        return FormatMonthName(first, name, sizeof name);
    }
    if (first.Weekday() != 0 || last.Weekday() != 6) return ShortDates(first, last);
    return "Weeks " + std::to_string(first.GetWeekNumber()) + " to " + std::to_string(last.GetWeekNumber());
}
