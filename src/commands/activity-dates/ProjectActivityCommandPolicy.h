#pragma once

#include "core/time/Day.h"
#include "core/time/Range.h"

class Command;
template <class TimeT> class ProjectActivity;

// Makes the command that gives one activity new dates, or none.
template <class TimeT> class ProjectActivityCommandPolicy
{
public:
    virtual ~ProjectActivityCommandPolicy() = default;
    // The caller owns the command.
    virtual Command* MakeCommand(ProjectActivity<TimeT>* activity, const Range<Day<TimeT>>& range, int fits,
                                 int ignoreWeekends) = 0;
};
