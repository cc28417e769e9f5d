/*
 * Works out, in working days, how far the end of a left activity may lie from the start of a right
 * one. The two limits are signed counts, and a negative one lets the activities overlap. Each
 * window method steps by both limits from one activity's current dates and returns the range of
 * days open to the other's end or start. CountGapDays then measures how far the left end lies
 * outside its window.
 */
#include "core/RelativeConstraint.h"

#include "core/CalendarDays.h"
#include "core/Project.h"
#include "core/ProjectActivity.h"

#include <algorithm>

namespace
{
// A walk over days off gives up after a year, so a calendar of special days cannot hold it.
constexpr int kMaxDaysOff = 366;

// Back by n working days; first off the non-working days right before the day.
template <class D> D BackStep(D day, int n)
{
    // Tests the day before, not the day itself, so the result can be a day off: with Saturday and
    // Sunday off, Monday gives Saturday for n = 0 and Friday for n = 1.
    for (int step = 0; step < kMaxDaysOff && !IsWorkDay(MoveDays(day, -1)); ++step)
        day = MoveDays(day, -1);
    for (int i = 0; i < n; ++i) {
        day = MoveDays(day, -1);
        for (int step = 0; step < kMaxDaysOff && !IsWorkDay(day); ++step)
            day = MoveDays(day, -1);
    }
    return day;
}

// Forward by n working days; first onto a working day.
template <class D> D ForwardStep(D day, int n)
{
    // Here the day itself must be a working day: with the same weekend, Saturday gives Monday for
    // n = 0 and Tuesday for n = 1.
    for (int step = 0; step < kMaxDaysOff && !IsWorkDay(day); ++step)
        day = MoveDays(day, 1);
    for (int i = 0; i < n; ++i) {
        day = MoveDays(day, 1);
        for (int step = 0; step < kMaxDaysOff && !IsWorkDay(day); ++step)
            day = MoveDays(day, 1);
    }
    return day;
}

template <class D> Range<D> Between(const D& a, const D& b)
{
    return Range<D>(std::min(a, b), std::max(a, b));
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
    int gap = GapBetween(*lhs, *rhs);
    return std::make_unique<RelativeConstraint>(0, lhs, rhs, gap, gap);
}

template <class TimeT> RelativeConstraint<TimeT>::~RelativeConstraint()
{
    // Id 0, as RelativeConstraintFromGap gives it, leaves nothing to report. The list belongs to
    // the project and must outlive this object.
    if (id_ != 0) deletedIds_->push_back(id_);
}

template <class TimeT> PlanInstance* RelativeConstraint<TimeT>::GetPlanInstance() const
{
    return lhs_->GetPlanInstance();
}

template <class TimeT>
void RelativeConstraint<TimeT>::ReplaceActivity(ActivityT* oldActivity, ActivityT* newActivity)
{
    // Whatever is not the left activity is taken to be the right one, so callers must pass one of
    // the two.
    if (lhs_ == oldActivity)
        lhs_ = newActivity;
    else
        rhs_ = newActivity;
}

template <class TimeT> int RelativeConstraint<TimeT>::GapBetween(const ActivityT& lhs, const ActivityT& rhs)
{
    Day<TimeT> end = lhs.GetDayRange().To();
    Day<TimeT> start = rhs.GetDayRange().From();
    return end <= start ? CountWorkDays(end, start) : -CountWorkDays(start, end);
}

template <class TimeT>
typename RelativeConstraint<TimeT>::Days RelativeConstraint<TimeT>::LhsEndWindow() const
{
    Day<TimeT> start = rhs_->GetDayRange().From();
    auto step = [&start](int n) { return n >= 0 ? BackStep(start, n) : ForwardStep(start, -n); };
    // The larger limit gives the earlier day, hence the sorting in Between: limits 1 and 3 before
    // a Monday give Wednesday to Friday.
    return Between(step(earliest_), step(latest_));
}

template <class TimeT>
typename RelativeConstraint<TimeT>::Days RelativeConstraint<TimeT>::RhsStartWindow() const
{
    Day<TimeT> end = lhs_->GetDayRange().To();
    auto step = [&end](int n) { return n >= 0 ? ForwardStep(end, n) : BackStep(end, -n); };
    return Between(step(latest_), step(earliest_));
}

template <class TimeT>
typename RelativeConstraint<TimeT>::Days
RelativeConstraint<TimeT>::AllowedWindowFor(const ActivityT* activity) const
{
    return activity == lhs_ ? LhsEndWindow() : RhsStartWindow();
}

template <class TimeT> bool RelativeConstraint<TimeT>::CountGapDays(int& count) const
{
    Days window = LhsEndWindow();
    Day<TimeT> end = lhs_->GetDayRange().To();
    count = 0;
    // Positive when the left end comes before the window, negative when it comes after. An end
    // inside the window leaves 0 and the result false.
    if (end < window.From())
        count = CountWorkDays(end, window.From());
    else if (window.To() < end)
        count = -CountWorkDays(window.To(), end);
    return count != 0;
}

template class RelativeConstraint<Time>;
template class RelativeConstraint<TimeSpan>;
