/*
 * Keeps a decision window as day offsets rather than dates, so the window moves with the activity
 * when its first day changes. The calendar days are worked out on each call of DecisionPeriod. A
 * stored point leaves its id in the project's list on destruction, so that list has to outlive the
 * point.
 */
#include "core/projects/DecisionPoint.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/CalendarDays.h"

template <class TimeT>
DecisionPoint<TimeT>::DecisionPoint(int id, ActivityT* activity, const Range<Day<TimeSpan>>& offsets)
    : Range<Day<TimeSpan>>(offsets), Dirty(activity->GetProject()), activity_(activity), id_(id),
      deletedIds_(&activity->GetProject()->GetDeletedDecisionPointIds())
{
}

template <class TimeT>
std::unique_ptr<DecisionPoint<TimeT>> DecisionPoint<TimeT>::DecisionPointEmpty(ActivityT* activity)
{
    return std::make_unique<DecisionPoint>(0, activity, Range<Day<TimeSpan>>());
}

template <class TimeT> DecisionPoint<TimeT>::~DecisionPoint()
{
    if (id_ != 0) deletedIds_->push_back(id_);
}

template <class TimeT> PlanInstance* DecisionPoint<TimeT>::GetPlanInstance() const
{
    return activity_->GetPlanInstance();
}

template <class TimeT> Range<Day<TimeT>> DecisionPoint<TimeT>::DecisionPeriod() const
{
    // Offsets count backwards, hence the minus signs: with a first day of 20 and offsets 10 and 5,
    // the window runs from day 10 to day 15.
    Day<TimeT> first = activity_->GetDayRange().From();
    return Range<Day<TimeT>>(MoveDays(first, -From().AsTimeSpan().Days()),
                             MoveDays(first, -To().AsTimeSpan().Days()));
}

template class DecisionPoint<Time>;
template class DecisionPoint<TimeSpan>;
