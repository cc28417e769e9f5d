#pragma once

#include "core/Day.h"
#include "core/Range.h"

// Plans one linked activity from the new dates of its neighbour. Plain objects freed by their
// user, never through this base.
template <class TimeT> class ProjectActivityMoveCalculator
{
public:
    virtual void Calculate(Range<Day<TimeT>>& result) = 0;

protected:
    ~ProjectActivityMoveCalculator() = default;
};
