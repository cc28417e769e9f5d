#pragma once

#include "core/framework/Dirty.h"
#include "core/framework/ModelForward.h"
#include "core/framework/PtrMap.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

#include <memory>
#include <type_traits>

// One row of a plan side: the plan items placed on one leaf task or one resource, keyed by the
// start of each item's period, owned.
template <class Row, class Other, class TimeT>
class PlanSchemaRow : public ptrmap<TimeT, PlanItem<Row, Other, TimeT>>, public Dirty
{
public:
    using ItemT = PlanItem<Row, Other, TimeT>;
    using SchemaT = PlanSchema<Row, Other, TimeT>;

    PlanSchemaRow(SchemaT* schema, Row* item);
    // Destroys the plan items in start order.
    ~PlanSchemaRow() override;

    // Files the item under the key, owned from now on, and answers null. A key the row already
    // holds is refused, the same in every build, before anything changes: the item is handed
    // back, so that the item filed there stays and the caller still owns its own.
    std::unique_ptr<ItemT> Insert(const TimeT& key, ItemT* item);
    // The same for a caller that refuses its step when the row refuses: true when the item was
    // filed; false when the key was taken and the item is still the caller's.
    bool Place(const TimeT& key, ItemT* item) { return this->PutBack(key, item); }
    // Takes the item off the row, which no longer owns it; false when the row does not hold it
    // under its start, and then nothing changes.
    bool Take(const ItemT* item);
    // The key holds no item, or the given one: the item may be filed there.
    bool IsFreeFor(const TimeT& key, const ItemT* item) const
    {
        const ItemT* found = this->Find(key);
        return !found || found == item;
    }

    SchemaT* GetSchema() const { return schema_; }
    Row* GetItem() const { return item_; }
    // The whole days in which the row shows as available, fixed at construction.
    const Range<Day<TimeT>>& GetPeriod() const { return visiblePeriod_; }
    Range<Day<TimeT>> GetPlanDays() const;
    PlanInstance* GetPlanInstance() const;

    // The gap between the items around t, bounded by the plan period.
    Range<TimeT> FreeRangeAt(const TimeT& t) const;
    // The range fits into one free gap; it may touch its neighbours.
    bool CanPlace(const Range<TimeT>& range) const;
    // No item of the row lies over any part of the period; items may touch it, and the plan's
    // period does not bound it.
    bool IsFreeOver(const Range<TimeT>& period) const;
    // The whole day starting at t is free.
    bool IsDayFree(const TimeT& t) const requires std::is_same_v<Row, Task>;
    int GetLaneCount() const;

private:
    Range<TimeT> PlanRange() const;

    SchemaT* schema_;
    Row* item_;
    Range<Day<TimeT>> visiblePeriod_;
};

extern template class PlanSchemaRow<Task, Resource, Time>;
extern template class PlanSchemaRow<Resource, Task, Time>;
extern template class PlanSchemaRow<Task, Resource, TimeSpan>;
extern template class PlanSchemaRow<Resource, Task, TimeSpan>;
