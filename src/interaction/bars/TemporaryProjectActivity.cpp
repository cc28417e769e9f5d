#include "interaction/bars/TemporaryProjectActivity.h"

#include "core/projects/ProjectActivity.h"

TemporaryProjectActivity::TemporaryProjectActivity(const ProjectActivity<Time>& activity)
    : Days(activity.GetDayRange()), length_(activity.GetDays())
{
}

TemporaryProjectActivity::TemporaryProjectActivity(const ProjectActivity<TimeSpan>& templateActivity)
    : length_(templateActivity.GetDays())
{
}
