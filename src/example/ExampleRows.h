#pragma once

#include "commands/activity-dates/ActivityDays.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Task.h"
#include "core/time/ActivityWalk.h"
#include "core/time/CalendarDays.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

// What the example's templates and plan share: days counted in working days, and rows of a work
// team with room for an activity.
namespace example_rows
{
// The working day n working days after the first working day on or after the day; the day itself
// where the calendar holds none.
template <class T> Day<T> WorkingDaysOn(Day<T> day, int n)
{
    const WorkingDayWalk<Day<T>> walk(CalendarDays<T>(), 0);
    const std::optional<Day<T>> first = walk.Next(day);
    const std::optional<Day<T>> found = first ? walk.Step(*first, n) : first;
    return found ? *found : day;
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
