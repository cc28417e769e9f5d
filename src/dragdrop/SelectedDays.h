#pragma once

#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/time/Range.h"
#include "core/time/Time.h"
#include "core/time/TimeSpan.h"

// The moments of the days first..last of a selection over one row: counted from the plan period's
// first day on plan rows, from 0 on template rows.
template <class Row, class Other>
Range<Time> SelectedDays(const PlanSchemaRow<Row, Other, Time>& row, int first, int last)
{
    const Time start = row.GetSchema()->GetPlan()->GetPeriod().From();
    return Range<Time>(start.Plus(TimeSpan(first, 0, 0, 0)), start.Plus(TimeSpan(last + 1, 0, 0, 0)));
}

template <class Row, class Other>
Range<TimeSpan> SelectedDays(const PlanSchemaRow<Row, Other, TimeSpan>&, int first, int last)
{
    return Range<TimeSpan>(TimeSpan(first, 0, 0, 0), TimeSpan(last + 1, 0, 0, 0));
}

// An item's period moved by whole days along a plan row.
template <class Row, class Other>
Range<Time> MovedByDays(const PlanSchemaRow<Row, Other, Time>&, const Range<Time>& period, int days)
{
    const TimeSpan shift(days, 0, 0, 0);
    return Range<Time>(period.From().Plus(shift), period.To().Plus(shift));
}

// An item's period moved by whole days along a template row; a template repeats, so a period
// moved past either end comes in again from the other.
template <class Row, class Other>
Range<TimeSpan> MovedByDays(const PlanSchemaRow<Row, Other, TimeSpan>& row, const Range<TimeSpan>& period,
                            int days)
{
    const Range<TimeSpan>& whole = row.GetSchema()->GetPlan()->GetPeriod();
    TimeSpan shift(days, 0, 0, 0);
    const TimeSpan from = period.From().Plus(shift);
    const TimeSpan to = period.To().Plus(shift);
    const TimeSpan length = whole.To() - whole.From();
    if (from >= whole.To()) shift = shift - length;
    if (to <= whole.From()) shift = shift.Plus(length);
    return Range<TimeSpan>(period.From().Plus(shift), period.To().Plus(shift));
}

// An item starts in the range when its start lies in it (half open).
template <class ItemMap, class TimeT, class Visit>
void ForEachItemStartingIn(ItemMap& row, const Range<TimeT>& range, Visit visit)
{
    for (const auto& entry : row)
        if (range.ContainsTime(entry.second->GetPeriod().From())) visit(entry.second.get());
}

// An item lies in the range when its period overlaps it; touching is no overlap.
template <class ItemMap, class TimeT, class Visit>
void ForEachItemOverlapping(ItemMap& row, const Range<TimeT>& range, Visit visit)
{
    for (const auto& entry : row)
        if (entry.second->GetPeriod().Intersects(range)) visit(entry.second.get());
}
