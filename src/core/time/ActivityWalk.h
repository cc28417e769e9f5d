#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "core/time/Range.h"
#include "core/time/WorkingDayWalk.h"

// 1 January 1980 to the open end of 2100: every day a stored time can name (for templates, as
// many days from the template's start).
template <class TimeT> Range<Day<TimeT>> CalendarDays();

// The plan that holds the activity: the plan of its row, else its project's; none without one.
template <class TimeT> const Plan<TimeT>* PlanOf(const ProjectActivity<TimeT>& activity);

// The whole days of the activity's plan period; without a plan, every day the calendar covers.
template <class TimeT> Range<Day<TimeT>> PlanDaysOf(const ProjectActivity<TimeT>& activity);

// The walk over the activity's plan days.
template <class TimeT>
WorkingDayWalk<Day<TimeT>> PlanWalkOf(const ProjectActivity<TimeT>& activity, int allDays)
{
    return WorkingDayWalk<Day<TimeT>>(PlanDaysOf(activity), allDays);
}

extern template Range<Day<Time>> CalendarDays<Time>();
extern template Range<Day<TimeSpan>> CalendarDays<TimeSpan>();
extern template const Plan<Time>* PlanOf(const ProjectActivity<Time>&);
extern template const Plan<TimeSpan>* PlanOf(const ProjectActivity<TimeSpan>&);
extern template Range<Day<Time>> PlanDaysOf(const ProjectActivity<Time>&);
extern template Range<Day<TimeSpan>> PlanDaysOf(const ProjectActivity<TimeSpan>&);
