#include "core/plan/PlanLoadGaps.h"

#include <algorithm>

std::vector<Range<Time>> PlanLoadGaps::FreeDaysOf(int personId, const Range<Time>& period) const
{
    if (dutiesOnUnknownDays.count(personId)) return {};
    const auto found = dutyDays.find(personId);
    if (found == dutyDays.end()) return {period};
    // Whole days: a duty left out keeps every day it touches.
    std::vector<Range<Time>> taken;
    for (const Range<Time>& duty : found->second) {
        Time from, to;
        from.SetToDateOf(duty.From());
        to.SetToDateOf(duty.To());
        if (to < duty.To()) to.AddDays(1);
        taken.emplace_back(from, to);
    }
    std::sort(taken.begin(), taken.end(),
              [](const Range<Time>& a, const Range<Time>& b) { return a.From() < b.From(); });
    std::vector<Range<Time>> free;
    Time cursor = period.From();
    for (const Range<Time>& t : taken) {
        if (cursor < t.From() && cursor < period.To())
            free.emplace_back(cursor, std::min(t.From(), period.To()));
        cursor = std::max(cursor, t.To());
    }
    if (cursor < period.To()) free.emplace_back(cursor, period.To());
    return free;
}
