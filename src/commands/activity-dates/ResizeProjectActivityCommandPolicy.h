/*
 * Turns a requested day range for an activity into a resize command by way of
 * CreateResizeProjectActivityCommand.
 */
#pragma once

#include "commands/activity-dates/CreateResizeProjectActivityCommand.h"
#include "commands/activity-dates/ProjectActivityCommandPolicy.h"

template <class TimeT, class Aspect>
class ResizeProjectActivityCommandPolicy : public ProjectActivityCommandPolicy<TimeT>
{
public:
    Command* MakeCommand(ProjectActivity<TimeT>* activity, const Range<Day<TimeT>>& range, int fits,
                         int ignoreWeekends) override
    {
        /* An unchanged range yields no command, so the caller has to expect null. */
        if (activity->GetDayRange() == range) return nullptr;
        return CreateResizeProjectActivityCommand<TimeT, Aspect>(activity, range, fits, ignoreWeekends)
            .GetResult();
    }
};
