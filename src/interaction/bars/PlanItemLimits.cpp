#include "interaction/bars/PlanItemLimits.h"

#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

#include <algorithm>
#include <iterator>

namespace
{
// As far as the cut into an item's open time may reach when nothing stops it.
const TimeSpan FarAway(3000, 0, 0, 0);

// The free time after the item up to the next item of its row, or up to the period's end.
template <class Row, class Other, class TimeT>
TimeSpan GapAfter(const PlanItem<Row, Other, TimeT>& item, const TimeT& periodEnd)
{
    const Range<TimeT> period = item.GetPeriod();
    const auto* row = item.GetRow();
    auto it = row->LowerBound(period.From());
    const bool last = it == row->end() || std::next(it) == row->end();
    return SpanBetween(last ? periodEnd : std::next(it)->second->GetPeriod().From(), period.To());
}

// The free time before the item back to the previous item of its row, or to the period's start.
template <class Row, class Other, class TimeT>
TimeSpan GapBefore(const PlanItem<Row, Other, TimeT>& item, const TimeT& periodStart)
{
    const Range<TimeT> period = item.GetPeriod();
    const auto* row = item.GetRow();
    auto it = row->LowerBound(period.From());
    return SpanBetween(period.From(),
                       it != row->begin() ? std::prev(it)->second->GetPeriod().To() : periodStart);
}

// How far an edge may cut into the item: no farther than the open piece at that end of each
// requirement, and not at all where that piece is assigned.
template <class Row, class Other, class TimeT>
TimeSpan InnerCut(const PlanItem<Row, Other, TimeT>& item, int edge)
{
    const Range<TimeT> period = item.GetPeriod();
    TimeSpan cut = FarAway;
    for (auto* requirement : item.GetRequirements()) {
        const auto& pieces = requirement->GetAssignments();
        if (pieces.IsEmpty()) continue;
        const auto* piece = edge == 1 ? pieces.begin()->second.get() : std::prev(pieces.end())->second.get();
        const TimeSpan reach = piece->GetPartner() ? TimeSpan()
                               : edge == 1         ? SpanBetween(piece->To(), period.From())
                                                   : SpanBetween(period.To(), piece->From());
        cut = std::min(cut, reach);
    }
    return cut;
}
} // namespace

template <class Row, class Other, class TimeT>
PlanItemLimits<Row, Other, TimeT>::PlanItemLimits(PlanItem<Row, Other, TimeT>* item, const TimeT& periodStart,
                                                  const TimeT& periodEnd)
{
    for (auto* requirement : item->GetRequirements())
        for (const auto& entry : requirement->GetAssignments())
            if (auto* counterpart = entry.second->GetPartner())
                this->AddTandem(std::make_unique<TandemItem<Row, Other, TimeT>>(counterpart));

    const Range<TimeT> period = item->GetPeriod();
    this->LimitForward(period.From(), GapAfter(*item, periodEnd));
    this->LimitBackward(period.To(), GapBefore(*item, periodStart));
    SetSize(*item);
}

template <class Row, class Other, class TimeT>
PlanItemLimits<Row, Other, TimeT>::PlanItemLimits(PlanItem<Row, Other, TimeT>* item, const TimeT& periodStart,
                                                  const TimeT& periodEnd, int edge)
{
    // A resize pushes nothing: it stops in front of assigned material.
    if (edge == 1) {
        this->SetMaxForward(InnerCut(*item, edge).GetMinutes());
        this->SetMaxBackward(GapBefore(*item, periodStart).GetMinutes());
    } else {
        this->SetMaxForward(GapAfter(*item, periodEnd).GetMinutes());
        this->SetMaxBackward(InnerCut(*item, edge).GetMinutes());
    }
    SetSize(*item);
}

template <class Row, class Other, class TimeT>
void PlanItemLimits<Row, Other, TimeT>::SetSize(const PlanItem<Row, Other, TimeT>& item)
{
    const Range<TimeT> period = item.GetPeriod();
    this->SetDuration(SpanBetween(period.To(), period.From()).GetMinutes());
    this->SetStartMinute(MinuteOfDay(period.From()));
}

template <class Row, class Other, class TimeT>
void PlanItemLimits<Row, Other, TimeT>::AddCommands(LimitsImp::CommandList& list, int minutes)
{
    this->ForEach([&list, minutes](TandemItem<Row, Other, TimeT>& tandem) {
        if (auto command = tandem.CreateCommand(minutes)) list.push_back(std::move(command));
    });
}

template class PlanItemLimits<Task, Resource, Time>;
template class PlanItemLimits<Resource, Task, Time>;
template class PlanItemLimits<Task, Resource, TimeSpan>;
template class PlanItemLimits<Resource, Task, TimeSpan>;
