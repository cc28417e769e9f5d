#include "commands/plan-items/MovePlanItems.h"

#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

#include <vector>

template <class Row, class Other, class TimeT>
void MovePlanItems(PlanSchema<Row, Other, TimeT>& source, PlanSchema<Row, Other, TimeT>& target)
{
    using RowT = PlanSchemaRow<Row, Other, TimeT>;
    for (RowT* row : source) {
        RowT* into = target.FindRow(row->GetItem());
        if (!into) {
            into = new RowT(&target, row->GetItem());
            target.Append(into);
        }
        std::vector<TimeT> keys;
        for (const auto& entry : *row)
            keys.push_back(entry.first);
        for (const TimeT& key : keys) {
            auto* item = row->Find(key);
            const TimeT start = item->GetPeriod().From();
            // A start the target already holds keeps the item where it is: nothing is lost.
            if (into->Find(start)) continue;
            static_cast<void>(row->Remove(key).release());
            static_cast<void>(into->Place(start, item));
            // Off the rows of its own side the item is held aside, and back on them no longer.
            if (item->GetSchema() == &source)
                item->MarkHeld();
            else if (item->GetSchema() == &target)
                item->MarkUnheld();
        }
    }
}

template void MovePlanItems(PlanSchema<Task, Resource, Time>&, PlanSchema<Task, Resource, Time>&);
template void MovePlanItems(PlanSchema<Resource, Task, Time>&, PlanSchema<Resource, Task, Time>&);
template void MovePlanItems(PlanSchema<Task, Resource, TimeSpan>&, PlanSchema<Task, Resource, TimeSpan>&);
template void MovePlanItems(PlanSchema<Resource, Task, TimeSpan>&, PlanSchema<Resource, Task, TimeSpan>&);
