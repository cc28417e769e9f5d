#pragma once

#include "commands/ActivityDays.h"
#include "core/CalendarDays.h"
#include "core/Day.h"
#include "core/PlanSchema.h"
#include "core/PlanSchemaRow.h"
#include "core/Range.h"
#include "core/Task.h"

// What the example's templates and plan share: days counted in working days, and rows of a work
// team with room for an activity.
namespace example_rows
{
// The working day n working days after the first working day on or after the day.
template <class D> D WorkingDaysOn(D day, int n)
{
    activity_days::AdvanceToCountingDay(day, 0);
    for (int i = 0; i < n; ++i) {
        day = MoveDays(day, 1);
        activity_days::AdvanceToCountingDay(day, 0);
    }
    return day;
}

// The days of an activity of the given working days from the first working day on or after the
// day: its first day and the day after its last.
template <class D> Range<D> ActivityDaysFrom(const D& day, int length)
{
    const D first = WorkingDaysOn(day, 0);
    return Range<D>(first, MoveDays(WorkingDaysOn(first, length - 1), 1));
}

// The first row of the team's tasks that has the days free, or null.
template <class TimeT>
PlanSchemaRow<Task, Resource, TimeT>* FreeRowOf(const PlanSchema<Task, Resource, TimeT>& schema,
                                                const TaskType* team, const Range<Day<TimeT>>& days)
{
    const auto period = activity_days::DaysSpan(days);
    for (auto* row : schema)
        if (row->GetItem()->GetTaskType() == team && row->CanPlace(period)) return row;
    return nullptr;
}
} // namespace example_rows
