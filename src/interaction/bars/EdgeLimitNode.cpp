/*
 * Computes how many days an activity's start or end may be dragged earlier or later. Each node
 * takes its room from the plan window and its working days, then, if asked, follows its constraint
 * links so that neighbours narrow or widen the result. The two counts are passed by reference
 * through the whole recursion, and the links' visited marks keep it from running in circles.
 */
#include "interaction/bars/EdgeLimitNode.h"

#include "core/plan/Plan.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "core/time/ActivityWalk.h"
#include "core/time/CalendarDays.h"
#include "core/time/WorkingDayWalk.h"
#include "interaction/bars/EdgeLimitLink.h"

#include <algorithm>
#include <type_traits>

template <class TimeT>
EdgeLimitNode<TimeT>::EdgeLimitNode(ActivityT* activity, int countAllDays)
    : range_(activity->GetDayRange()), activity_(activity), countAllDays_(countAllDays)
{
}

template <class TimeT> typename EdgeLimitNode<TimeT>::Days EdgeLimitNode<TimeT>::Window() const
{
    const auto* row = activity_->GetRow();
    const Plan<TimeT>* plan = PlanOf(*activity_);
    // Without a plan there is no room beyond the activity itself.
    if (!plan) return range_;
    const Range<TimeT>& period = plan->GetPeriod();
    Days window(Day<TimeT>(period.From()), Day<TimeT>(period.To()));
    if constexpr (std::is_same_v<TimeT, Time>) {
        const Task* task = row ? row->GetItem() : nullptr;
        if (!task) return window;
        for (const auto& entry : task->GetStructurePeriods()) {
            const Days days(Day<Time>(entry.second->From()), Day<Time>(entry.second->To()));
            // The first structure period that holds the whole activity narrows the window; if none
            // does, the plan period stands.
            if (days.Encloses(range_)) return Days::Intersect(window, days);
        }
    }
    return window;
}

template <class TimeT> Day<TimeT> EdgeLimitNode<TimeT>::FirstWorkingDay(const Days& window) const
{
    // A window without a working day falls back to its far end; LastWorkingDayEnd mirrors this
    // with the window's start.
    return WorkingDayWalk<Day<TimeT>>(window, countAllDays_).First().value_or(window.To());
}

template <class TimeT> Day<TimeT> EdgeLimitNode<TimeT>::LastWorkingDayEnd(const Days& window) const
{
    return WorkingDayWalk<Day<TimeT>>(window, countAllDays_).LastEnd().value_or(window.From());
}

template <class TimeT> void EdgeLimitNode<TimeT>::StartLimits(int& earlier, int& later, int relations)
{
    Days window = Window();
    // In a dated plan the material status may also forbid days before a certain one, so the later
    // of the two bounds opens the window.
    if constexpr (std::is_same_v<TimeT, Time>)
        window.FromRef() = std::max(window.From(), activity_->MaterialStatusRef().MoveLimit(range_).From());
    // An incoming tighter value survives: with the first working day five days before the start, 3
    // stays 3 and 9 becomes 5.
    earlier = std::min(earlier, CalendarDaysFromTo(FirstWorkingDay(window), range_.From()));
    // The start must leave one day of the activity, so a length of 4 allows 3 days later. The
    // incoming value is overwritten here, not narrowed.
    later = Length() - 1;
    if (!relations) return;
    for (LinkT* link : predecessors_)
        PropagateLink(*link, earlier, later);
}

template <class TimeT> void EdgeLimitNode<TimeT>::EndLimits(int& earlier, int& later, int relations)
{
    const Days window = Window();
    earlier = Length() - 1;
    later = std::min(later, CalendarDaysFromTo(range_.To(), LastWorkingDayEnd(window)));
    if (!relations) return;
    for (LinkT* link : successors_)
        PropagateLink(*link, earlier, later);
}

template <class TimeT> void EdgeLimitNode<TimeT>::LinkedLimits(int& earlier, int& later, int follow)
{
    const Days window = Window();
    earlier = std::min(earlier, CalendarDaysFromTo(FirstWorkingDay(window), range_.From()));
    later = std::min(later, CalendarDaysFromTo(range_.To(), LastWorkingDayEnd(window)) - 1);
    if (!follow) return;
    for (LinkT* link : predecessors_)
        PropagateLink(*link, earlier, later);
    for (LinkT* link : successors_)
        PropagateLink(*link, earlier, later);
}

template <class TimeT> void EdgeLimitNode<TimeT>::PropagateLink(LinkT& link, int& earlier, int& later)
{
    if (link.IsVisited()) return;
    // Marking comes before the recursion so that a ring of constraints ends. A mark left from an
    // earlier calculation would make the link contribute nothing.
    link.SetVisited(1);
    link.Other(this)->LinkedLimits(earlier, later, 1);
    const RelativeConstraint<TimeT>& constraint = *link.GetConstraint();
    // Only an activity that touches this one (no working day between) is pushed along.
    if (RelativeConstraint<TimeT>::GapBetween(*constraint.GetLhs(), *constraint.GetRhs()) != 0) return;
    // The neighbour's limits are already in the counts; the constraint's own slack is added on
    // top. With 3 days so far, a start on day 12 and a window opening on day 10, earlier becomes
    // 5.
    if (this == link.GetSuccessor())
        earlier += CalendarDaysFromTo(constraint.RhsStartWindow().From(), range_.From());
    else
        later += CalendarDaysFromTo(range_.To(), constraint.LhsEndWindow().To());
}

template class EdgeLimitNode<Time>;
template class EdgeLimitNode<TimeSpan>;
