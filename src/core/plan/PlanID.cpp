#include "core/plan/PlanID.h"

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
