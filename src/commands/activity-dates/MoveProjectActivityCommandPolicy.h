/*
 * Lets code holding a ProjectActivityCommandPolicy make move commands without naming the aspect,
 * which is fixed here as a template argument; the call's arguments go to the factory unchanged.
 */
#pragma once

#include "commands/activity-dates/CreateMoveProjectActivityCommand.h"
#include "commands/activity-dates/ProjectActivityCommandPolicy.h"

template <class TimeT, class Aspect>
class MoveProjectActivityCommandPolicy : public ProjectActivityCommandPolicy<TimeT>
{
public:
    Command* MakeCommand(ProjectActivity<TimeT>* activity, const Range<Day<TimeT>>& range, int fits,
                         int ignoreWeekends) override
    {
        return CreateMoveProjectActivityCommand<TimeT, Aspect>(activity, range, fits, ignoreWeekends)
            .GetResult();
    }
};
