/*
 * Shifts the window's two offsets by amounts fixed at construction, so that Undo takes back
 * exactly what Do added, even where the window was shortened.
 */
#include "graphics/decision-points/MoveDecisionPointCommand.h"

#include "core/projects/DecisionPoint.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/CalendarDays.h"
#include "graphics/decision-points/DecisionPointEvents.h"

#include <algorithm>

namespace
{
// The whole days from the end of the point's window to the day before its activity's end.
template <class TimeT> int DaysLeftToActivityEnd(const DecisionPoint<TimeT>& point)
{
    const Day<TimeT> lastDay = MoveDays(point.GetActivity()->GetDayRange().To(), -1);
    return CalendarDaysFromTo(point.DecisionPeriod().To(), lastDay);
}

// Offsets count back from the activity's start, so adding days moves a bound earlier: 10 and a
// shift of 3 give 13 days before it.
Day<TimeSpan> Moved(const Day<TimeSpan>& bound, int days)
{
    return Day<TimeSpan>(bound.AsTimeSpan().Plus(TimeSpan(days, 0, 0, 0)));
}
} // namespace

// Only a later move limits the second shift: with dayShift -5 and 3 days left, the start shifts by
// -5 and the end by max(-5, -3) = -3, which shortens the window by 2 days.
template <class TimeT>
MoveDecisionPointCommand<TimeT>::MoveDecisionPointCommand(DecisionPoint<TimeT>* point, int dayShift)
    : Command(PlanKeyOf(point->GetActivity()->GetPlanInstance())), dirty_(*point), point_(point),
      firstShift_(dayShift),
      secondShift_(dayShift > 0 ? dayShift : std::max(dayShift, -DaysLeftToActivityEnd(*point)))
{
}

template <class TimeT> void MoveDecisionPointCommand<TimeT>::Shift(int sign)
{
    // The marker is taken away before the offsets change and shown again after.
    PublishDecisionPointShown(point_, 0);
    static_cast<Range<Day<TimeSpan>>&>(*point_) = Range<Day<TimeSpan>>(
        Moved(point_->From(), sign * firstShift_), Moved(point_->To(), sign * secondShift_));
    PublishDecisionPointShown(point_, 1);
    PublishActivityChanged(point_->GetActivity());
}

template <class TimeT> int MoveDecisionPointCommand<TimeT>::Do()
{
    Shift(1);
    dirty_.Mark();
    return 1;
}

template <class TimeT> void MoveDecisionPointCommand<TimeT>::Undo()
{
    Shift(-1);
    dirty_.Restore();
}

template class MoveDecisionPointCommand<Time>;
template class MoveDecisionPointCommand<TimeSpan>;
