/*
 * Answers where in a range a task has a parent or children, from a list of links held only by
 * reference, which must outlive the object. The day tests turn the links into one flag per day and
 * look for a 0 or a 1. The range methods join the links into covered stretches and take the gaps
 * between them. The joining goes through the list once, so it relies on the links being ordered by
 * start.
 */
#include "db/plan/TaskDayRanges.h"

#include <algorithm>

std::vector<char> TaskDayRanges::DayFlags(int task, const Range<Time>& range, Role role) const
{
    const int n = std::max(range.Length(), 0);
    std::vector<char> flags(static_cast<std::size_t>(n), 0);
    for (const TaskStructureRow& link : links_) {
        if ((role == Role::Child ? link.child : link.parent) != task) continue;
        // Index of the first day the link covers: for a range from day 1 to day 5 and a link from
        // day 3 to day 10, i starts at 2 and the flags end as 0, 0, 1, 1.
        int i = range.From() < link.period.From() ? DaysBetween(link.period.From(), range.From()) : 0;
        Time date;
        date.SetToDateOf(std::max(link.period.From(), range.From()));
        const Time end = std::min(link.period.To(), range.To());
        for (; date < end; date.AddDays(1), ++i)
            if (i >= 0 && i < n) flags[static_cast<std::size_t>(i)] = 1;
    }
    return flags;
}

bool TaskDayRanges::IsRootOnSomeDay(int task, const Range<Time>& range) const
{
    const std::vector<char> flags = DayFlags(task, range, Role::Child);
    return std::find(flags.begin(), flags.end(), 0) != flags.end();
}

bool TaskDayRanges::HasNoChildrenOnSomeDay(int task, const Range<Time>& range) const
{
    const std::vector<char> flags = DayFlags(task, range, Role::Parent);
    return std::find(flags.begin(), flags.end(), 0) != flags.end();
}

bool TaskDayRanges::HasChildrenOnSomeDay(int task, const Range<Time>& range) const
{
    const std::vector<char> flags = DayFlags(task, range, Role::Parent);
    return std::find(flags.begin(), flags.end(), 1) != flags.end();
}

bool TaskDayRanges::HasNoChildrenOnSomeDayIn(int task, const Ranges& ranges) const
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const Range<Time>& r) { return HasNoChildrenOnSomeDay(task, r); });
}

bool TaskDayRanges::HasChildrenOnSomeDayIn(int task, const Ranges& ranges) const
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [&](const Range<Time>& r) { return HasChildrenOnSomeDay(task, r); });
}

// The covered ranges must be sorted and apart, since s simply moves to the end of each. Covered
// days 3-5 and 7-10 in a range 1-10 leave 1-3 and 5-7; an empty list leaves the whole range.
TaskDayRanges::Ranges TaskDayRanges::Gaps(const Ranges& covered, const Range<Time>& range)
{
    Ranges gaps;
    Time s = range.From();
    for (const Range<Time>& m : covered) {
        if (s < m.From()) gaps.emplace_back(s, m.From());
        s = m.To();
    }
    if (s < range.To()) gaps.emplace_back(s, range.To());
    return gaps;
}

// Links 1-4 and 6-10 in a range 1-10 make c first 1-4, then 6-10, and the gap 4-6 is returned.
// Without a link in the range the task is a root for all of it.
TaskDayRanges::Ranges TaskDayRanges::RootRanges(int task, const Range<Time>& range) const
{
    Ranges merged;
    Range<Time> c = range;
    bool first = true;
    bool found = false;
    for (const TaskStructureRow& link : links_) {
        if (link.child != task || !link.period.Overlaps(range)) continue;
        found = true;
        if (first) {
            c = Range<Time>::Intersect(link.period, range);
            first = false;
        } else if (!(link.period.From() < c.To())) {
            merged.push_back(c);
            c.FromRef() = link.period.From();
        }
        c.ToRef() = std::min(range.To(), link.period.To());
    }
    if (found && c.From() < range.To()) merged.push_back(c);
    return Gaps(merged, range);
}

TaskDayRanges::Ranges TaskDayRanges::ParentRanges(int task, const Range<Time>& range) const
{
    Ranges merged;
    Range<Time> c = range;
    bool first = true;
    bool found = false;
    for (const TaskStructureRow& link : links_) {
        if (link.parent != task || !link.period.Overlaps(range)) continue;
        found = true;
        if (first) {
            c = Range<Time>::Intersect(link.period, range);
            first = false;
        } else if (!(link.period.From() < c.To())) {
            merged.push_back(c);
            c = Range<Time>(link.period.From(), std::min(range.To(), link.period.To()));
        } else {
            // Children may overlap in time, so a link inside the current stretch must not shorten
            // it: 1-8 followed by 3-5 stays 1-8.
            c.ToRef() = std::max(c.To(), link.period.To());
        }
    }
    if (found && c.From() < range.To()) merged.push_back(c);
    return merged;
}

TaskDayRanges::Ranges TaskDayRanges::ChildlessRanges(int task, const Range<Time>& range) const
{
    return Gaps(ParentRanges(task, range), range);
}

// The parts are not joined across the given ranges, so ranges that touch or overlap give separate,
// possibly repeated, results.
TaskDayRanges::Ranges TaskDayRanges::EachIn(int task, const Ranges& ranges, RangesOf of) const
{
    Ranges all;
    for (const Range<Time>& r : ranges) {
        Ranges part = (this->*of)(task, r);
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TaskDayRanges::Ranges TaskDayRanges::ParentRangesIn(int task, const Ranges& ranges) const
{
    return EachIn(task, ranges, &TaskDayRanges::ParentRanges);
}

TaskDayRanges::Ranges TaskDayRanges::ChildlessRangesIn(int task, const Ranges& ranges) const
{
    return EachIn(task, ranges, &TaskDayRanges::ChildlessRanges);
}
