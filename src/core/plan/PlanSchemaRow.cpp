/*
 * Keeps the items of one row sorted by start and answers where there is room between them. The
 * searches look only at the neighbours of a point in time, which works because the items of a row
 * do not overlap. Filing an item checks its key but not its length, so a caller asks CanPlace or
 * IsFreeOver first. Plan bounds are read through the schema on each call, while the visible days
 * are computed once.
 */
#include "core/plan/PlanSchemaRow.h"

#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/Requirement.h"
#include "core/plan/RowObjects.h"

#include <algorithm>

namespace
{
Time OneDayLater(const Time& t)
{
    return t.Plus(TimeSpan(1, 0, 0, 0));
}

TimeSpan OneDayLater(const TimeSpan& s)
{
    return s.Plus(TimeSpan(1, 0, 0, 0));
}
} // namespace

// GetPlanDays reads schema_, so schema_ must stay declared before visiblePeriod_.
template <class Row, class Other, class TimeT>
PlanSchemaRow<Row, Other, TimeT>::PlanSchemaRow(SchemaT* schema, Row* item)
    : Dirty(schema), schema_(schema), item_(item), visiblePeriod_(GetPlanDays())
{
    // Only plans with real dates are cut to the item's own period. With plan days 1 to 31 March
    // and an item from 10 March to 5 April, the row shows 10 to 31 March; TimeSpan plans keep all
    // plan days.
    if constexpr (std::is_same_v<TimeT, Time>) {
        const Range<Time>& own = RowPeriodOf(*item);
        visiblePeriod_ = Range<Day<Time>>(std::max(visiblePeriod_.From(), Day<Time>(own.From())),
                                          std::min(visiblePeriod_.To(), Day<Time>(own.To())));
    }
}

template <class Row, class Other, class TimeT> PlanSchemaRow<Row, Other, TimeT>::~PlanSchemaRow()
{
    DeleteInKeyOrder(*this);
}

template <class Row, class Other, class TimeT>
std::unique_ptr<typename PlanSchemaRow<Row, Other, TimeT>::ItemT>
PlanSchemaRow<Row, Other, TimeT>::Insert(const TimeT& key, ItemT* item)
{
    // On refusal the item comes back in a unique_ptr, so a caller that ignores the result destroys
    // it.
    if (Place(key, item)) return nullptr;
    return std::unique_ptr<ItemT>(item);
}

template <class Row, class Other, class TimeT> bool PlanSchemaRow<Row, Other, TimeT>::Take(const ItemT* item)
{
    // The lookup uses the item's current start, so an item must be taken off before its start is
    // changed, or it is no longer found.
    const TimeT start = item->GetPeriod().From();
    // An item the row does not hold under its start is refused, the same in every build.
    if (this->Find(start) != item) return false;
    // release() keeps the removed item alive; from here on the caller has to own it.
    static_cast<void>(this->Remove(start).release());
    return true;
}

template <class Row, class Other, class TimeT>
Range<TimeT> PlanSchemaRow<Row, Other, TimeT>::PlanRange() const
{
    const Plan<TimeT>* plan = schema_ ? schema_->GetPlan() : nullptr;
    return plan ? plan->GetPeriod() : Range<TimeT>();
}

template <class Row, class Other, class TimeT>
Range<Day<TimeT>> PlanSchemaRow<Row, Other, TimeT>::GetPlanDays() const
{
    Range<TimeT> period = PlanRange();
    return Range<Day<TimeT>>(Day<TimeT>(period.From()), Day<TimeT>(period.To()));
}

template <class Row, class Other, class TimeT>
PlanInstance* PlanSchemaRow<Row, Other, TimeT>::GetPlanInstance() const
{
    return schema_ ? schema_->GetPlanInstance() : nullptr;
}

// An item starting exactly at t counts as lying after t. With items 8-10 and 14-16, t = 12 and t =
// 14 both give 10-14. A t inside an item, such as 9, gives the gap after that item, so the result
// need not contain t and callers have to compare the bounds.
template <class Row, class Other, class TimeT>
Range<TimeT> PlanSchemaRow<Row, Other, TimeT>::FreeRangeAt(const TimeT& t) const
{
    const Range<TimeT> plan = PlanRange();
    auto bound = this->LowerBound(t);
    TimeT from = bound == this->begin() ? plan.From() : std::prev(bound)->second->GetPeriod().To();
    TimeT to = bound == this->end() ? plan.To() : bound->second->GetPeriod().From();
    return Range<TimeT>(from, to);
}

template <class Row, class Other, class TimeT>
bool PlanSchemaRow<Row, Other, TimeT>::CanPlace(const Range<TimeT>& range) const
{
    // Searching from the end finds the last item starting before it. With items 8-10 and 14-16,
    // the range 10-14 fits, while 12-15 gets a gap that begins at 16 and is refused.
    Range<TimeT> gap = FreeRangeAt(range.To());
    return gap.From() <= range.From() && range.To() <= gap.To();
}

template <class Row, class Other, class TimeT>
bool PlanSchemaRow<Row, Other, TimeT>::IsFreeOver(const Range<TimeT>& period) const
{
    // The row's items do not overlap one another, so only the last one that starts before the
    // period ends can reach into it.
    auto bound = this->LowerBound(period.To());
    if (bound == this->begin()) return true;
    // An item ending exactly at the period's start does not block it: after an item 8-10, the
    // period 10-12 is free and 9-12 is not.
    return !(period.From() < std::prev(bound)->second->GetPeriod().To());
}

template <class Row, class Other, class TimeT>
bool PlanSchemaRow<Row, Other, TimeT>::IsDayFree(const TimeT& t) const requires std::is_same_v<Row, Task>
{
    // If an item starts at t the gap ends at t, and if t lies inside an item the gap begins later;
    // either way the day is not enclosed.
    return FreeRangeAt(t).Encloses(Range<TimeT>(t, OneDayLater(t)));
}

template <class Row, class Other, class TimeT> int PlanSchemaRow<Row, Other, TimeT>::GetLaneCount() const
{
    int lanes = 1;
    for (const auto& entry : *this)
        lanes = std::max(lanes, static_cast<int>(entry.second->GetRequirements().Count()));
    // The largest count wins, and it is at least 1: items with 2 and 3 requirements on a row with
    // 4 catalogue entries give 4 lanes.
    return std::max(lanes, static_cast<int>(CatalogueEntriesOf(*item_).size()));
}

template class PlanSchemaRow<Task, Resource, Time>;
template class PlanSchemaRow<Resource, Task, Time>;
template class PlanSchemaRow<Task, Resource, TimeSpan>;
template class PlanSchemaRow<Resource, Task, TimeSpan>;
