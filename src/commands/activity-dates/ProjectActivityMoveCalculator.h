#pragma once

#include "core/time/Day.h"
#include "core/time/Range.h"
#include "core/time/WorkingDayWalk.h"

#include <optional>

// Plans one linked activity from the new dates of its neighbour. Plain objects freed by their
// user, never through this base.
template <class TimeT> class ProjectActivityMoveCalculator
{
public:
    // 1 when the node's days were laid out in full; 0 when its plan's days ran out first, which
    // leaves the result as it was.
    virtual int Calculate(Range<Day<TimeT>>& result) = 0;

protected:
    ~ProjectActivityMoveCalculator() = default;

    using Walk = WorkingDayWalk<Day<TimeT>>;

    // A start moved on to a counting day, later or earlier; false when there is none.
    static bool SnapStart(const Walk& walk, Day<TimeT>& start, int direction)
    {
        return Take(direction > 0 ? walk.Next(start) : walk.Previous(start), start);
    }
    // An end moved on until the day before it counts, later or earlier.
    static bool SnapEnd(const Walk& walk, Day<TimeT>& end, int direction)
    {
        return Take(direction > 0 ? walk.NextEnd(end) : walk.PreviousEnd(end), end);
    }
    // Both ends shifted by the neighbour's movement, then snapped forward when it moved and
    // backward when it did not.
    static bool RigidShift(const Walk& walk, Range<Day<TimeT>>& range, int days)
    {
        const int direction = days != 0 ? 1 : -1;
        range.FromRef() = MoveDays(range.From(), days);
        range.ToRef() = MoveDays(range.To(), days);
        return SnapStart(walk, range.FromRef(), direction) && SnapEnd(walk, range.ToRef(), direction);
    }

private:
    static bool Take(const std::optional<Day<TimeT>>& found, Day<TimeT>& day)
    {
        if (!found) return false;
        day = *found;
        return true;
    }
};
