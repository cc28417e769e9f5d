/*
 * Builds the small triangle that marks the suggested split point at the middle day of an activity.
 * Plain activities get it above the point, Abe activities below, and both visits answer 1.
 */
#include "graphics/gestures/SetupSplitActivityCursor.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/CalendarDays.h"
#include "graphics/pictures/RowMinutes.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/Rect.h"

namespace
{
constexpr LONG BarTop = 40;
constexpr LONG Half = 6;
} // namespace

template <class TimeT> void SetupSplitActivityCursor<TimeT>::Make(ProjectActivity<TimeT>& activity, int up)
{
    const Range<Day<TimeT>> range = activity.GetDayRange();
    const int days = CalendarDaysFromTo(range.From(), range.To());
    // Whole days only: for a distance of 5 days the middle is 2 days after the start.
    const Day<TimeT> middle = MoveDays(range.From(), days / 2);
    POINT apex{RowMinutes(middle), BarTop};
    // The size is added in device units, so the triangle keeps its pixel size at any zoom.
    dc_.LPtoDP(&apex, 1);
    const LONG base = apex.y + up * Half;
    points_[0] = apex;
    points_[1] = POINT{apex.x - Half, base};
    points_[2] = POINT{apex.x + Half, base};
    points_[3] = apex;
    // Top has to stay above bottom, so the sign of up picks the order: an apex at (100, 50) with
    // up = -1 gives 94, 44, 106, 50, and 93, 43, 107, 51 after inflating. bounds_ stays in device
    // units; only points_ goes back to logical ones.
    bounds_ = RECT{apex.x - Half, up < 0 ? base : apex.y, apex.x + Half, up < 0 ? apex.y : base};
    InflateRect(&bounds_, 1, 1);
    dc_.DPtoLP(points_, 4);
}

template <class TimeT>
int SetupSplitActivityCursor<TimeT>::VisitProjectActivity(ProjectActivity<TimeT>& activity)
{
    Make(activity, -1);
    return 1;
}

template <class TimeT> int SetupSplitActivityCursor<TimeT>::VisitAbe(ProjectActivityAbe<TimeT>& abe)
{
    Make(abe, 1);
    return 1;
}

// The member templates are defined in this file, so both time types are instantiated here for
// other files to link to.
template class SetupSplitActivityCursor<Time>;
template class SetupSplitActivityCursor<TimeSpan>;
