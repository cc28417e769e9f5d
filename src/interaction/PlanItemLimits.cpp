/*
 * Works out how many minutes a plan item may move, or one of its edges may be dragged, before it
 * meets a neighbour in its row or the period's bound. The first constructor serves the whole item
 * and collects a tandem for each assigned counterpart, which AddCommands later turns into
 * commands; the edge constructor collects none. Both find the neighbours through the item's start,
 * so the item must still stand in its row under that start.
 */
#include "interaction/PlanItemLimits.h"

#include "core/PlanItem.h"
#include "core/PlanSchemaRow.h"
#include "core/Requirement.h"
#include "core/Resource.h"
#include "core/Task.h"

#include <algorithm>
#include <iterator>

namespace
{
// Where the next item of the row starts, or the period's end after the last one.
template <class Row, class Other, class TimeT>
TimeT NextStart(const PlanItem<Row, Other, TimeT>& item, const TimeT& periodEnd)
{
    const auto* row = item.GetRow();
    // The bound is expected to land on the item itself, so the entry after it is the neighbour.
    // With items 8:00-10:00 and 12:00-14:00 in the row, the first gets 12:00 and the second the
    // period's end.
    auto it = row->LowerBound(item.GetPeriod().From());
    return it != row->end() && std::next(it) != row->end() ? std::next(it)->second->GetPeriod().From()
                                                           : periodEnd;
}

// Where the previous item of the row ends, or the period's start before the first one.
template <class Row, class Other, class TimeT>
TimeT PreviousEnd(const PlanItem<Row, Other, TimeT>& item, const TimeT& periodStart)
{
    const auto* row = item.GetRow();
    auto it = row->LowerBound(item.GetPeriod().From());
    return it != row->begin() ? std::prev(it)->second->GetPeriod().To() : periodStart;
}
} // namespace

template <class Row, class Other, class TimeT>
PlanItemLimits<Row, Other, TimeT>::PlanItemLimits(PlanItem<Row, Other, TimeT>* item, const TimeT& periodStart,
                                                  const TimeT& periodEnd)
{
    // A piece without a partner is open time and adds no tandem.
    for (auto* requirement : item->GetRequirements())
        for (const auto& entry : requirement->GetAssignments())
            if (auto* counterpart = entry.second->GetPartner())
                this->AddTandem(std::make_unique<TandemItem<Row, Other, TimeT>>(counterpart));

    const Range<TimeT> period = item->GetPeriod();
    const TimeT after = NextStart(*item, periodEnd);
    const TimeT before = PreviousEnd(*item, periodStart);
    // The spans are the gaps on either side: an item 10:00-12:00 between neighbours ending at 9:00
    // and starting at 15:00 has three hours forward and one hour back.
    this->LimitForward(period.From(), SpanBetween(after, period.To()));
    this->LimitBackward(period.To(), SpanBetween(period.From(), before));
    this->SetDuration(SpanBetween(period.To(), period.From()).GetMinutes());
    this->SetStartMinute(MinuteOfDay(period.From()));
}

template <class Row, class Other, class TimeT>
PlanItemLimits<Row, Other, TimeT>::PlanItemLimits(PlanItem<Row, Other, TimeT>* item, const TimeT& periodStart,
                                                  const TimeT& periodEnd, int edge)
{
    // An item without requirements is bounded by its neighbours alone.
    constexpr int kUnbounded = 3000 * 1440;
    const Range<TimeT> period = item->GetPeriod();
    int inwards = kUnbounded;
    for (auto* requirement : item->GetRequirements()) {
        const auto& pieces = requirement->GetAssignments();
        // Without pieces there is nothing to dereference at either end, and the requirement sets
        // no bound.
        if (pieces.begin() == pieces.end()) continue;
        const auto& piece = edge ? *pieces.begin()->second : *std::prev(pieces.end())->second;
        // Only the piece at the dragged edge counts. An assigned one gives 0; an open one lasting
        // until 9:30 in an item that starts at 8:00 gives the start 90 minutes.
        const int open = piece.GetPartner() ? 0
                                            : (edge ? SpanBetween(piece.To(), period.From())
                                                    : SpanBetween(period.To(), piece.From()))
                                                  .GetMinutes();
        inwards = std::min(inwards, open);
    }
    // Inwards means later for the start but earlier for the end, so the two results change places.
    if (edge) {
        this->SetMaxForward(inwards);
        this->SetMaxBackward(SpanBetween(period.From(), PreviousEnd(*item, periodStart)).GetMinutes());
    } else {
        this->SetMaxForward(SpanBetween(NextStart(*item, periodEnd), period.To()).GetMinutes());
        this->SetMaxBackward(inwards);
    }
    this->SetDuration(SpanBetween(period.To(), period.From()).GetMinutes());
    this->SetStartMinute(MinuteOfDay(period.From()));
}

template <class Row, class Other, class TimeT>
void PlanItemLimits<Row, Other, TimeT>::AddCommands(LimitsImp::CommandList& list, int minutes)
{
    this->ForEach([&list, minutes](TandemItem<Row, Other, TimeT>& tandem) {
        // A tandem that yields no command for these minutes is left out, so the list gets no empty
        // entries.
        if (auto command = tandem.CreateCommand(minutes)) list.push_back(std::move(command));
    });
}

// The header declares these four as extern templates, so a new combination needs a line in both
// places.
template class PlanItemLimits<Task, Resource, Time>;
template class PlanItemLimits<Resource, Task, Time>;
template class PlanItemLimits<Task, Resource, TimeSpan>;
template class PlanItemLimits<Resource, Task, TimeSpan>;
