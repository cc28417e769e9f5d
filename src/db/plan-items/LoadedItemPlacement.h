#pragma once

#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/time/Time.h"
#include "core/time/TimeSpan.h"
#include "db/framework/PlanTimeConversion.h"

#include <map>
#include <memory>
#include <type_traits>
#include <utility>

// The steps the activity and duty loaders share: the period of a row, the key time of the row
// lookup, and placing an item once per id.
namespace loaded_item
{

// False for an empty, inverted or (plans) unset period.
template <class TimeT>
bool ReadPeriod(const TIMESTAMP_STRUCT& fra, const TIMESTAMP_STRUCT& til, Range<TimeT>& period)
{
    period = Range<TimeT>(FromTimestamp<TimeT>(fra), FromTimestamp<TimeT>(til));
    if (!(period.From() < period.To())) return false;
    if constexpr (std::is_same_v<TimeT, Time>)
        return period.From().IsSet() && period.To().IsSet();
    else
        return true;
}

// The date of the item's last day: an item that ends at midnight ends on the day before, so that
// it finds the row object whose period ends with that day.
template <class TimeT> Time KeyTime(const Range<TimeT>& period)
{
    Time key;
    if constexpr (std::is_same_v<TimeT, Time>) {
        key.SetToDateOf(period.To());
        if (key == period.To() && period.From() < period.To()) key.AddDays(-1);
    } else
        key.SetDate(2099, 12, 31);
    return key;
}

template <class Row>
Row* FindRowObject(const std::map<std::pair<int, Time>, Row*>& lookup, int id, const Time& key)
{
    auto it = lookup.upper_bound(std::make_pair(id, key));
    return it != lookup.end() && it->first.first == id ? it->second : nullptr;
}

// The item of this id, placed on the row at its first row; null when the row refused it.
template <class Row, class Other, class TimeT>
PlanItem<Row, Other, TimeT>* PlaceOnce(std::map<unsigned, PlanItem<Row, Other, TimeT>*>& items, unsigned id,
                                       PlanSchemaRow<Row, Other, TimeT>& row, const Range<TimeT>& period)
{
    auto found = items.find(id);
    if (found != items.end()) return found->second;
    PlanItem<Row, Other, TimeT>* item = nullptr;
    if (row.CanPlace(period)) {
        item = new PlanItem<Row, Other, TimeT>(&row, period, static_cast<int>(id));
        // CanPlace leaves no item at this start, so nothing is displaced.
        row.Insert(period.From(), item).reset();
    }
    items[id] = item;
    return item;
}

// The item a loaded row names, placed on the schema row of its row object (also given back) for the
// row's period; null when the period is unsound, the object or its schema row is missing, or the row
// refused the item.
template <class Row, class Other, class TimeT>
PlanItem<Row, Other, TimeT>* PlaceLoadedItem(const TIMESTAMP_STRUCT& fra, const TIMESTAMP_STRUCT& til,
                                             const std::map<std::pair<int, Time>, Row*>& lookup, int objectId,
                                             PlanSchema<Row, Other, TimeT>& schema,
                                             std::map<unsigned, PlanItem<Row, Other, TimeT>*>& items,
                                             unsigned itemId, Range<TimeT>& period, Row*& object)
{
    if (!ReadPeriod(fra, til, period)) return nullptr;
    object = FindRowObject(lookup, objectId, KeyTime(period));
    if (!object) return nullptr;
    PlanSchemaRow<Row, Other, TimeT>* row = schema.FindRow(object);
    if (!row) return nullptr;
    return PlaceOnce(items, itemId, *row, period);
}

} // namespace loaded_item
