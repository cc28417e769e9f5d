/*
 * Computes, once in the constructor, how many minutes one edge of a plan item may travel each way.
 * The outward bound comes from the neighbour in the row or the period, the inward bound from the
 * requirement with the least open time at that edge. The results are stored in the LimitsImp base,
 * together with the duration and start minute.
 */
#include "interaction/PlanItemResizeLimits.h"

#include "commands/MinuteOffsets.h"
#include "core/PlanItem.h"
#include "core/PlanSchemaRow.h"
#include "core/Requirement.h"
#include "core/Resource.h"
#include "core/Task.h"

#include <algorithm>
#include <iterator>

namespace
{
// An item without requirements is bounded by its neighbours only.
constexpr int kUnbounded = 3000 * 1440;

template <class TimeT> int Minutes(const TimeT& later, const TimeT& earlier)
{
    return SpanBetween(later, earlier).GetMinutes();
}
} // namespace

template <class Row, class Other, class TimeT>
PlanItemResizeLimits<Row, Other, TimeT>::PlanItemResizeLimits(PlanItem<Row, Other, TimeT>* item,
                                                              const TimeT& periodStart,
                                                              const TimeT& periodEnd, int edge)
{
    const Range<TimeT> period = item->GetPeriod();
    const auto* row = item->GetRow();
    // One lookup serves both edges: the entry before it bounds the start, the entry after it the
    // end.
    auto it = row->LowerBound(period.From());
    // This value stays when no requirement narrows it, and it can exceed the item's own length.
    // ResizeScenarioBase caps the shrinking direction by the duration less one time slice.
    int inward = kUnbounded;
    if (edge == 1) {
        for (const auto* q : item->GetRequirements()) {
            const auto& pieces = q->GetAssignments();
            if (pieces.IsEmpty()) continue;
            const auto* first = pieces.begin()->second.get();
            // Later pieces never extend the reach: if the first piece is open for 60 minutes and
            // the next is open too, the start still gets 60.
            inward = std::min(inward, first->GetPartner() ? 0 : Minutes(first->To(), period.From()));
        }
        const TimeT before = it != row->begin() ? std::prev(it)->second->GetPeriod().To() : periodStart;
        SetMaxForward(inward);
        SetMaxBackward(Minutes(period.From(), before));
    } else {
        for (const auto* q : item->GetRequirements()) {
            const auto& pieces = q->GetAssignments();
            if (pieces.IsEmpty()) continue;
            const auto* last = std::prev(pieces.end())->second.get();
            // An item ending at 16:00 whose last piece is open from 14:30 gives the end 90
            // minutes.
            inward = std::min(inward, last->GetPartner() ? 0 : Minutes(period.To(), last->From()));
        }
        const TimeT after = it != row->end() && std::next(it) != row->end()
                                ? std::next(it)->second->GetPeriod().From()
                                : periodEnd;
        SetMaxForward(Minutes(after, period.To()));
        SetMaxBackward(inward);
    }
    SetDuration(Minutes(period.To(), period.From()));
    SetStartMinute(MinuteOfDay(period.From()));
}

template class PlanItemResizeLimits<Task, Resource, Time>;
template class PlanItemResizeLimits<Resource, Task, Time>;
template class PlanItemResizeLimits<Task, Resource, TimeSpan>;
template class PlanItemResizeLimits<Resource, Task, TimeSpan>;
