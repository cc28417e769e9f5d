/*
 * Works out which days a search for an activity may cover. PlanDaysOf asks PlanOf for the plan and
 * cuts its period to days; without a plan it falls back to CalendarDays. The instantiations at the
 * end provide the Time and TimeSpan forms that the header declares extern.
 */
#include "core/time/ActivityWalk.h"

#include "core/plan/Plan.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"

#include <type_traits>

template <class TimeT> Range<Day<TimeT>> CalendarDays()
{
    Time end;
    EndOfTime(end);
    // Both ranges are half-open and 43830 days long: day 1 up to day 43831 for Time, offset 0 up
    // to 43830 for TimeSpan, hence the minus one.
    if constexpr (std::is_same_v<TimeT, Time>)
        return Range<Day<Time>>(Day<Time>(Time(1, 0)), Day<Time>(end));
    else
        return Range<Day<TimeSpan>>(Day<TimeSpan>(TimeSpan()),
                                    Day<TimeSpan>(TimeSpan(end.DayNumber() - 1, 0, 0, 0)));
}

template <class TimeT> const Plan<TimeT>* PlanOf(const ProjectActivity<TimeT>& activity)
{
    const auto* row = activity.GetRow();
    if (row && row->GetSchema() && row->GetSchema()->GetPlan()) return row->GetSchema()->GetPlan();
    return activity.GetProject() ? activity.GetProject()->GetPlan() : nullptr;
}

template <class TimeT> Range<Day<TimeT>> PlanDaysOf(const ProjectActivity<TimeT>& activity)
{
    const Plan<TimeT>* plan = PlanOf(activity);
    if (!plan) return CalendarDays<TimeT>();
    // A start at noon still includes its day, while an end at noon leaves its day out.
    return Range<Day<TimeT>>(Day<TimeT>(plan->GetPeriod().From()), Day<TimeT>(plan->GetPeriod().To()));
}

template Range<Day<Time>> CalendarDays<Time>();
template Range<Day<TimeSpan>> CalendarDays<TimeSpan>();
template const Plan<Time>* PlanOf(const ProjectActivity<Time>&);
template const Plan<TimeSpan>* PlanOf(const ProjectActivity<TimeSpan>&);
template Range<Day<Time>> PlanDaysOf(const ProjectActivity<Time>&);
template Range<Day<TimeSpan>> PlanDaysOf(const ProjectActivity<TimeSpan>&);
