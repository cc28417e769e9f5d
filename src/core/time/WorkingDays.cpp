/*
 * Decides from the current options, and for plan days also from the special days, whether a day is
 * worked.
 */
#include "core/time/WorkingDays.h"

#include "app/settings/Options.h"
#include "core/time/Day.h"
#include "core/time/SpecialDayManager.h"

bool IsWeekendDay(int weekday)
{
    // An index outside 0 to 6 must not reach the shift below, where a negative count is undefined.
    if (weekday < 0 || weekday > 6) return false;
    return (GetOptions().GetWeekProfile() & (1 << weekday)) != 0;
}

bool IsWorkingDay(const Time& t)
{
    if (GetOptions().GetHasWeekEnd() == 0) return true;
    if (IsWeekendDay(t.Weekday())) return false;
    return GetSpecialDayManager().IsSpecialDay(Day<Time>(t)) == 0;
}

bool IsWorkingDayOffset(const TimeSpan& offset)
{
    // Tested first, so the weekday profile has no effect while weekends are off.
    if (GetOptions().GetHasWeekEnd() == 0) return true;
    return !IsWeekendDay(offset.Days() % 7);
}
