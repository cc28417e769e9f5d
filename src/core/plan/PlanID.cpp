#include "core/plan/PlanID.h"

#include <cstdio>

PlanID::PlanID()
{
    Time today;
    today.SetToDateOf(Time::Now());
    period = Range<Time>(today, today.Plus(TimeSpan(7, 0, 0, 0)));
    changedPeriod = UnchangedPeriod();
}

PlanID::PlanID(int id, const char* name, const Range<Time>& period, int changed,
               const Range<Time>& changedPeriod)
    : id(id), name(name), period(period), changed(changed), changedPeriod(changedPeriod)
{
}

Range<Time> PlanID::UnchangedPeriod()
{
    Time from;
    from.SetDate(1980, 1, 1);
    Time to;
    EndOfTime(to);
    return Range<Time>(from, to);
}

namespace
{
std::string DateText(const Time& t)
{
    if (t == Time()) return "none";
    int day = 0, month = 0, year = 0;
    t.GetDate(day, month, year);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}
} // namespace

std::string PlanID::PeriodFault() const
{
    std::string fault = PeriodFault(period);
    const std::string shown = "its period " + DateText(period.From()) + " to " + DateText(period.To());
    if (!fault.empty() && period == readPeriod && !readDates.empty() && fault.rfind(shown, 0) == 0)
        fault = "its period " + readDates + fault.substr(shown.size());
    return fault;
}

std::string PlanID::PeriodFault(const Range<Time>& period)
{
    const std::string stored = "its period " + DateText(period.From()) + " to " + DateText(period.To());
    if (period.From() == Time() || period.To() == Time()) return stored + " is not a period";
    const Range<Time> bounds = UnchangedPeriod();
    if (period.From() < bounds.From() || bounds.To() < period.To())
        return stored + " lies outside 1980-01-01 to 2100-01-01";
    if (period.To() < period.From()) return stored + " ends before it begins";
    if (period.From() == period.To()) return stored + " is empty";
    return {};
}
