#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"
#include "db/plan/TaskStructureRow.h"

#include <vector>

// The ranges in which a stored task hangs under no parent, has children or has none, computed
// from the stored links over whole days. Ranges of less than one day answer false to every test.
class TaskDayRanges
{
public:
    using Ranges = std::vector<Range<Time>>;

    explicit TaskDayRanges(const std::vector<TaskStructureRow>& links) : links_(links) {}

    bool IsRootOnSomeDay(int task, const Range<Time>& range) const;
    bool HasNoChildrenOnSomeDay(int task, const Range<Time>& range) const;
    bool HasChildrenOnSomeDay(int task, const Range<Time>& range) const;
    bool HasNoChildrenOnSomeDayIn(int task, const Ranges& ranges) const;
    bool HasChildrenOnSomeDayIn(int task, const Ranges& ranges) const;

    Ranges RootRanges(int task, const Range<Time>& range) const;
    Ranges ParentRanges(int task, const Range<Time>& range) const;
    Ranges ChildlessRanges(int task, const Range<Time>& range) const;
    Ranges ParentRangesIn(int task, const Ranges& ranges) const;
    Ranges ChildlessRangesIn(int task, const Ranges& ranges) const;

private:
    enum class Role { Child, Parent };
    // One flag per whole day of the range: 1 where a link of the task in that role covers the day.
    std::vector<char> DayFlags(int task, const Range<Time>& range, Role role) const;
    static Ranges Gaps(const Ranges& covered, const Range<Time>& range);
    using RangesOf = Ranges (TaskDayRanges::*)(int, const Range<Time>&) const;
    // The ranges of each of the given ranges, one after the other.
    Ranges EachIn(int task, const Ranges& ranges, RangesOf of) const;

    const std::vector<TaskStructureRow>& links_;
};
