/*
 * Updates a plan record in memory and notes which days a stored record has gained.
 */
#include "app/PlanRecordEdit.h"

#include "core/plan/PlanID.h"

void ApplyPlanRecordEdit(PlanID& plan, const std::string& title, const Time& firstDay, const Time& lastDay)
{
    const Range<Time> old = plan.period;
    Time end = lastDay;
    // The period's end is exclusive: a last day of the 7th is kept as the 8th at 00:00.
    end.AddOneDay();
    plan.name = title.c_str();
    plan.period = Range<Time>(firstDay, end);
    if (plan.id == 0 || (old.From() == firstDay && old.To() == end)) return;
    // Growth at the end comes first: a change from 5-10 to 3-12 notes 10-12.
    if (old.To() < end)
        plan.changedPeriod = Range<Time>(old.To(), end);
    else if (firstDay < old.From())
        plan.changedPeriod = Range<Time>(firstDay, old.From());
    else
        plan.changedPeriod = old;
    plan.changed = 1;
}
