/*
 * Measures the working-day distance from the end of one activity (lhs) to the start of another
 * (rhs) and compares it with an earliest and a latest gap. The window methods turn these two
 * numbers into a range of allowed days for one activity, seen from the other's present position.
 * CountGapDays then tells how far the lhs end lies outside its window. Nothing is cached, so
 * results follow the activities as they move.
 */
#include "core/projects/RelativeConstraint.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/ActivityWalk.h"
#include "core/time/CalendarDays.h"

#include <algorithm>

namespace
{
template <class D> Range<D> Between(const D& a, const D& b)
{
    return Range<D>(std::min(a, b), std::max(a, b));
}

// The days a constraint counts on: the plan's, widened to the days of its two activities, so that
// activities lying outside the plan period still count their gap.
template <class TimeT>
WorkingDayWalk<Day<TimeT>> ConstraintWalk(const ProjectActivity<TimeT>& lhs,
                                          const ProjectActivity<TimeT>& rhs)
{
    Range<Day<TimeT>> days = PlanDaysOf(lhs);
    for (const Range<Day<TimeT>>& own : {lhs.GetDayRange(), rhs.GetDayRange()}) {
        // Each bound can only move outwards: plan days 1 to 30 and an activity on days 28 to 35
        // give 1 to 35.
        days.FromRef() = std::min(days.From(), own.From());
        days.ToRef() = std::max(days.To(), own.To());
    }
    return WorkingDayWalk<Day<TimeT>>(days, 0);
}
} // namespace

template <class TimeT>
RelativeConstraint<TimeT>::RelativeConstraint(int id, ActivityT* lhs, ActivityT* rhs, int earliest,
                                              int latest)
    : Dirty(lhs->GetProject()), id_(id), lhs_(lhs), rhs_(rhs), earliest_(earliest), latest_(latest),
      deletedIds_(&lhs->GetProject()->GetDeletedRelativeConstraintIds())
{
}

template <class TimeT>
std::unique_ptr<RelativeConstraint<TimeT>>
RelativeConstraint<TimeT>::RelativeConstraintFromGap(ActivityT* lhs, ActivityT* rhs)
{
    // Using the present gap as both bounds leaves no slack between the two activities.
    int gap = GapBetween(*lhs, *rhs);
    return std::make_unique<RelativeConstraint>(0, lhs, rhs, gap, gap);
}

template <class TimeT> RelativeConstraint<TimeT>::~RelativeConstraint()
{
    if (id_ != 0) deletedIds_->push_back(id_);
}

template <class TimeT> PlanInstance* RelativeConstraint<TimeT>::GetPlanInstance() const
{
    return lhs_->GetPlanInstance();
}

// Any activity other than lhs is taken to be rhs without a check, so the caller must pass one of
// the two.
template <class TimeT>
void RelativeConstraint<TimeT>::ReplaceActivity(ActivityT* oldActivity, ActivityT* newActivity)
{
    if (lhs_ == oldActivity)
        lhs_ = newActivity;
    else
        rhs_ = newActivity;
}

// The range runs from the earlier day to the later, and the sign carries the order: an end on day
// 5 and a start on day 3 count 3 to 5 and negate it, an overlap.
template <class TimeT> int RelativeConstraint<TimeT>::GapBetween(const ActivityT& lhs, const ActivityT& rhs)
{
    Day<TimeT> end = lhs.GetDayRange().To();
    Day<TimeT> start = rhs.GetDayRange().From();
    return end <= start ? CountWorkingDays(Range<Day<TimeT>>(end, start))
                        : -CountWorkingDays(Range<Day<TimeT>>(start, end));
}

template <class TimeT>
typename RelativeConstraint<TimeT>::Days RelativeConstraint<TimeT>::LhsEndWindow() const
{
    const Day<TimeT> start = rhs_->GetDayRange().From();
    const WorkingDayWalk<Day<TimeT>> walk = ConstraintWalk(*lhs_, *rhs_);
    // A longer gap puts the end on an earlier day, so the two bounds may come in either order;
    // Between sorts them.
    return Between(walk.EndBefore(start, earliest_), walk.EndBefore(start, latest_));
}

template <class TimeT>
typename RelativeConstraint<TimeT>::Days RelativeConstraint<TimeT>::RhsStartWindow() const
{
    const Day<TimeT> end = lhs_->GetDayRange().To();
    const WorkingDayWalk<Day<TimeT>> walk = ConstraintWalk(*lhs_, *rhs_);
    return Between(walk.StartAfter(end, latest_), walk.StartAfter(end, earliest_));
}

template <class TimeT>
typename RelativeConstraint<TimeT>::Days
RelativeConstraint<TimeT>::AllowedWindowFor(const ActivityT* activity) const
{
    return activity == lhs_ ? LhsEndWindow() : RhsStartWindow();
}

// The sign gives the direction lhs must move to reach the window. For a window of days 10 to 12,
// an end on day 8 counts 8 to 10 as positive, an end on day 14 counts 12 to 14 as negative, and
// day 11 gives 0 and false.
template <class TimeT> bool RelativeConstraint<TimeT>::CountGapDays(int& count) const
{
    Days window = LhsEndWindow();
    Day<TimeT> end = lhs_->GetDayRange().To();
    count = 0;
    if (end < window.From())
        count = CountWorkingDays(Days(end, window.From()));
    else if (window.To() < end)
        count = -CountWorkingDays(Days(window.To(), end));
    return count != 0;
}

template class RelativeConstraint<Time>;
template class RelativeConstraint<TimeSpan>;
