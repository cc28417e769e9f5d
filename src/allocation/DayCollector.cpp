/*
 * Produces the day lists from item data copied once in the constructor. Collect first settles the
 * visiting order for the day, then moves the row cursors forward and walks back from them. The
 * final filter is the shared CollectItem, which reads the pieces live, so cuts made between two
 * days are seen. The schema must outlive the collector, which keeps pointers to its rows and
 * items.
 */
#include "allocation/DayCollector.h"

#include "allocation/AllocationFilters.h"
#include "allocation/DayCollection.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

#include <map>

template <class Row, class Other>
DayCollector<Row, Other>::DayCollector(const PlanSchema<Row, Other, Time>& schema, int partial)
    : partial_(partial)
{
    for (const RowT* row : schema) {
        // A row that is not admitted still gets an entry, because its key can displace another
        // row's in Order, just as it does in CollectDay.
        RowItems& entry = rows_.emplace_back();
        entry.row = row;
        entry.admitted = PassAdmitsItem(row->GetItem(), partial) != 0;
        if (!entry.admitted) continue;
        entry.items.reserve(row->Count());
        for (const auto& [start, item] : *row)
            entry.items.push_back(Item{start, item->GetPeriod().To(), IsAbsent(*item), item.get()});
    }
}

template <class Row, class Other> void DayCollector<Row, Other>::Order()
{
    // Fresh keys are (0, 0) and could equal the real ones, so the first call builds the order
    // whatever the comparison says.
    bool changed = !ordered_;
    keys_.resize(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const std::pair<int, int> key = DayOrderKey(*rows_[i].row);
        if (key != keys_[i]) changed = true;
        keys_[i] = key;
    }
    if (!changed) return;
    // A later row under a key already held replaces the earlier one.
    std::map<std::pair<int, int>, std::size_t> order;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        order[keys_[i]] = i;
    order_.clear();
    for (const auto& entry : order)
        order_.push_back(entry.second);
    ordered_ = true;
}

template <class Row, class Other>
void DayCollector<Row, Other>::Collect(const Time& day, std::vector<RequirementT*>& list)
{
    Time next = day;
    next.AddDays(1);
    const Range<Time> range(day, next);
    // Cursors only move forward, so going back to an earlier day restarts them at 0. Until Order
    // has run once, last_ holds no collected day, hence the test of ordered_.
    if (ordered_ && day < last_)
        for (RowItems& row : rows_)
            row.next = 0;
    last_ = day;
    Order();
    for (const std::size_t i : order_)
        Collect(rows_[i], range, list);
}

template <class Row, class Other>
void DayCollector<Row, Other>::Collect(RowItems& row, const Range<Time>& day,
                                       std::vector<RequirementT*>& list)
{
    if (!row.admitted) return;
    // Items starting at the day's end still count, as in the walk over the row.
    while (row.next < row.items.size() && !(day.To() < row.items[row.next].start))
        ++row.next;
    // The walk leaves the cursor alone, since an item running past midnight has to be found again
    // the next day. With starts at 06:00, 22:00 and 06:00 the day after, the cursor is 2 and the
    // walk visits indexes 1 and 0.
    for (std::size_t i = row.next; i > 0; --i) {
        const Item& item = row.items[i - 1];
        if (item.end < day.From()) break;
        if (item.absent) continue;
        CollectItem(*item.item, day, partial_, list);
    }
}

// The header declares both instantiations extern, so they have to be generated here for its users
// to link.
template class DayCollector<Resource, Task>;
template class DayCollector<Task, Resource>;
