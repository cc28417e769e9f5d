#include "interaction/bars/TemporaryProjectActivity.h"

#include "core/projects/ProjectActivity.h"
#include "core/time/CalendarDays.h"

namespace
{
// The days the activity takes on its row: to the day after the one it ends in, so that a last bar
// that ends before midnight (its requirement's hours cut short) still takes its day.
TemporaryProjectActivity::Days DaysTaken(const ProjectActivity<Time>& activity)
{
    TemporaryProjectActivity::Days days = activity.GetDayRange();
    if (days.To().AsTime() < activity.End()) days.ToRef() = MoveDays(days.To(), 1);
    return days;
}
} // namespace

TemporaryProjectActivity::TemporaryProjectActivity(const ProjectActivity<Time>& activity)
    : Days(DaysTaken(activity)), length_(activity.GetDays())
{
}

TemporaryProjectActivity::TemporaryProjectActivity(const ProjectActivity<TimeSpan>& templateActivity)
    : length_(templateActivity.GetDays())
{
}
