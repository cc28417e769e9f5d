#pragma once

#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/time/Time.h"
#include "core/time/TimeSpan.h"
#include "db/framework/SharedIds.h"
#include "db/framework/StoredValues.h"
#include "db/framework/UnselectedRows.h"
#include "db/plan-items/PlanContentNames.h"
#include "platform/broker/TimestampStruct.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

// The steps the activity and duty loaders share. Their rows are items joined with their
// requirements, so an item comes once per requirement: its own columns are checked at its first
// row, the later rows of the item add requirements, and a later row whose item columns differ is
// another row of an id that several rows hold. An item is placed on its row with its first
// requirement that can be read.
namespace loaded_item
{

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

inline bool SameStamp(const TIMESTAMP_STRUCT& a, const TIMESTAMP_STRUCT& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}

// The item columns of a joined row.
struct ItemColumns : DatedRow {
    unsigned info = 0;

    bool SameAs(const ItemColumns& o) const
    {
        return owner == o.owner && info == o.info && SameStamp(fra, o.fra) && SameStamp(til, o.til);
    }
};

// One item of the load, from its first row on.
template <class Row, class Other, class TimeT> struct LoadedItem {
    ItemColumns columns;
    Range<TimeT> period;
    Row* object = nullptr;
    PlanItem<Row, Other, TimeT>* item = nullptr;
    bool leftOut = false;
};

template <class Row, class Other, class TimeT> class LoadedItems
{
public:
    using Entry = LoadedItem<Row, Other, TimeT>;
    using Lookup = std::map<std::pair<int, Time>, Row*>;

    LoadedItems() : itemIds_(ItemTable()), requirementIds_(RequirementTable<Row, TimeT>()) {}

    static constexpr const char* ItemTable() { return PlanItemTable<Row, TimeT>(); }

    // The item of the row, checked at its first row (its id, its period, its row object and what
    // the loader checks beyond them); null when the row adds nothing: the item was left out, or
    // the row is a further one of an id that several rows hold.
    template <class Check>
    Entry* Item(const ItemColumns& columns, const Lookup& lookup, PlanSchema<Row, Other, TimeT>& schema,
                Check&& check)
    {
        if (LeftOut(ItemTable(), columns.id, IdFault(columns.id))) return nullptr;
        auto [it, first] = items_.try_emplace(columns.id);
        Entry& entry = it->second;
        if (!first) return entry.leftOut || !entry.columns.SameAs(columns) ? nullptr : &entry;
        entry.columns = columns;
        itemIds_.First(columns.id);
        std::string fault = ReadStoredPeriod(columns.fra, columns.til, entry.period);
        if (fault.empty()) fault = FindObject(entry, lookup, schema);
        if (fault.empty()) fault = check(entry);
        entry.leftOut = LeftOut(ItemTable(), columns.id, fault);
        return entry.leftOut ? nullptr : &entry;
    }

    // Whether the requirement of the row is one to add: an id of its own, read for the first time.
    bool NewRequirement(unsigned id)
    {
        if (LeftOut(RequirementTable<Row, TimeT>(), id, IdFault(id))) return false;
        if (!taken_.insert(id).second) return false;
        requirementIds_.First(id);
        return true;
    }

    // The item on its row, placed at its first requirement; null when the row refused it.
    PlanItem<Row, Other, TimeT>* Place(Entry& entry, PlanSchema<Row, Other, TimeT>& schema)
    {
        if (entry.item) return entry.item;
        PlanSchemaRow<Row, Other, TimeT>* row = schema.FindRow(entry.object);
        if (!row->CanPlace(entry.period)) {
            entry.leftOut = LeftOut(ItemTable(), entry.columns.id, "it overlaps another item of its row");
            return nullptr;
        }
        auto* item = new PlanItem<Row, Other, TimeT>(row, entry.period, static_cast<int>(entry.columns.id));
        // CanPlace leaves no item at this start; a row that refuses it all the same hands it back,
        // and then it is deleted and left out, and the entry names no item.
        if (std::unique_ptr<PlanItem<Row, Other, TimeT>> refused = row->Insert(entry.period.From(), item)) {
            refused->SetId(0);
            entry.leftOut = LeftOut(ItemTable(), entry.columns.id, "its start is taken on its row");
            return nullptr;
        }
        entry.item = item;
        return entry.item;
    }

    // The items none of whose requirements could be read are left out with them.
    void ReportUnplaced()
    {
        for (auto& [id, entry] : items_)
            if (!entry.leftOut && !entry.item)
                entry.leftOut = LeftOut(ItemTable(), id, "none of its requirements could be read");
    }

    const std::map<unsigned, Entry>& Items() const { return items_; }

private:
    std::string FindObject(Entry& entry, const Lookup& lookup, PlanSchema<Row, Other, TimeT>& schema) const
    {
        constexpr bool plan = std::is_same_v<TimeT, Time>;
        const char* what = std::is_same_v<Row, Task> ? "its task " : "its employee row ";
        const Time key = KeyTime(entry.period);
        entry.object = FindRowObject(lookup, entry.columns.owner, key);
        if (!entry.object || !schema.FindRow(entry.object)) {
            std::string where =
                plan ? " has no row in the plan on " + DateText(key) : " has no row in the template";
            return what + std::to_string(entry.columns.owner) + where;
        }
        return {};
    }

    std::map<unsigned, Entry> items_;
    std::set<unsigned> taken_;
    SharedIds itemIds_;
    SharedIds requirementIds_;
};

} // namespace loaded_item
