/*
 * Keeps the allowed end days of an activity and measures how far its actual end lies outside them.
 * Both public ways of creating a constraint pass whole days to the private constructor, which
 * finds the project's list of deleted ids through the activity. The destructor writes to that list
 * through the stored pointer, so the list has to outlive the constraint.
 */
#include "core/projects/AbsoluteConstraint.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/CalendarDays.h"

template <class TimeT>
AbsoluteConstraint<TimeT>::AbsoluteConstraint(int id, ActivityT* activity, const Range<Day<TimeT>>& days)
    : Range<Day<TimeT>>(days), Dirty(activity->GetProject()), activity_(activity), id_(id),
      deletedIds_(&activity->GetProject()->GetDeletedAbsoluteConstraintIds())
{
}

template <class TimeT>
AbsoluteConstraint<TimeT>::AbsoluteConstraint(int id, ActivityT* activity, const TimeT& earliest,
                                              const TimeT& latest)
    : AbsoluteConstraint(id, activity, Range<Day<TimeT>>(Day<TimeT>(earliest), Day<TimeT>(latest)))
{
}

template <class TimeT>
std::unique_ptr<AbsoluteConstraint<TimeT>>
AbsoluteConstraint<TimeT>::AbsoluteConstraintDefault(ActivityT* activity) requires std::is_same_v<TimeT, Time>
{
    // For an activity ending on day 10 the range is 10 to 11, so the new constraint is met at
    // once.
    Day<Time> end = activity->GetDayRange().To();
    return std::unique_ptr<AbsoluteConstraint>(
        new AbsoluteConstraint(0, activity, Range<Day<Time>>(end, MoveDays(end, 1))));
}

template <class TimeT> AbsoluteConstraint<TimeT>::~AbsoluteConstraint()
{
    if (id_ != 0) deletedIds_->push_back(id_);
}

template <class TimeT>
PlanInstance* AbsoluteConstraint<TimeT>::GetPlanInstance() const requires std::is_same_v<TimeT, Time>
{
    return activity_->GetPlanInstance();
}

template <class TimeT> int AbsoluteConstraint<TimeT>::DaysOutside() const requires std::is_same_v<TimeT, Time>
{
    Day<Time> end = activity_->GetDayRange().To();
    // With 10 to 12 allowed, an end on day 8 gives -2, day 11 gives 0 and day 14 gives 2. Day 12
    // fails this test but still gives 0, as the distance from the latest day to itself.
    if (this->From() <= end && end < this->To()) return 0;
    if (end < this->From()) return CalendarDaysFromTo(this->From(), end);
    return CalendarDaysFromTo(this->To(), end);
}

// The header declares both extern, so their code comes from here; members constrained to Time are
// left out of the TimeSpan one.
template class AbsoluteConstraint<Time>;
template class AbsoluteConstraint<TimeSpan>;
