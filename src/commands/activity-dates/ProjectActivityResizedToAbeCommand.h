#pragma once

#include "commands/activity-dates/ProjectActivityToAbeCommand.h"
#include "core/time/WorkingDayWalk.h"

// As ProjectActivityToAbeCommand, for a resize: the Abe's length is the count of its new days.
template <class TimeT, class Aspect>
class ProjectActivityResizedToAbeCommand : public ProjectActivityToAbeCommand<TimeT, Aspect>
{
public:
    using Base = ProjectActivityToAbeCommand<TimeT, Aspect>;

    ProjectActivityResizedToAbeCommand(ProjectActivity<TimeT>* activity, typename Base::RowT* target,
                                       const typename Base::Days& range, int ignoreWeekends)
        : Base(activity, target, range)
    {
        this->abe_->WorkingDays() = CountWorkingDays(range, ignoreWeekends);
    }
};
