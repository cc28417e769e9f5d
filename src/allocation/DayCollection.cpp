/*
 * Picks the requirements a given day offers for matching, straight from the plan. CollectDay sorts
 * the rows by key, CollectRow walks a row's items from late to early, and CollectRequirements
 * filters what an item holds. The templates serve both plan sides and reach the differences
 * between them through the overloads of IsAbsent, DayOrderKey and CollectItem. Nothing is kept
 * between calls, so each call reads the rows afresh.
 */
#include "allocation/DayCollection.h"

#include "allocation/AllocationFilters.h"
#include "allocation/RowOrderMap.h"
#include "core/catalogues/TurnusCalculator.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

#include <iterator>

namespace
{
template <class Row, class Other>
bool HasFreePieceOverlapping(const Requirement<Row, Other, Time>& requirement, const Range<Time>& day)
{
    // Pieces come in start order, so the first one starting at or after the day's end rules out
    // the rest.
    for (const auto& entry : requirement.GetAssignments()) {
        const auto* piece = entry.second.get();
        if (!(piece->From() < day.To())) break;
        if (!piece->GetPartner() && piece->Overlaps(day)) return true;
    }
    return false;
}

template <class Row, class Other>
void CollectRequirements(const PlanItem<Row, Other, Time>& item, const Range<Time>& day, int partial,
                         std::vector<Requirement<Row, Other, Time>*>& list)
{
    for (Requirement<Row, Other, Time>* requirement : item.GetRequirements()) {
        if (!requirement->GetEntry()) continue;
        // With partial at 0 a requirement must also pass IsRequirementOpen; with other values a
        // free piece on the day is enough.
        if (partial == 0 && !IsRequirementOpen(*requirement)) continue;
        if (HasFreePieceOverlapping(*requirement, day)) list.push_back(requirement);
    }
}

// Walks the row's items backwards from the last one starting no later than the day's end and
// stops at the first that ends before the day begins.
template <class Row, class Other>
void CollectRow(const PlanSchemaRow<Row, Other, Time>& row, const Range<Time>& day, int partial,
                std::vector<Requirement<Row, Other, Time>*>& list)
{
    if (!PassAdmitsItem(row.GetItem(), partial)) return;
    auto it = row.LowerBound(day.To());
    // Stepping over an item that starts exactly at the day's end brings it into the backward walk,
    // where it still needs a free piece beginning before that end.
    if (it != row.end() && it->first == day.To()) ++it;
    while (it != row.begin()) {
        --it;
        const PlanItem<Row, Other, Time>& item = *it->second;
        // For a day starting at 00:00, an item that ended at 00:00 is still examined, while one
        // that ended at 23:59 stops the walk.
        if (item.GetPeriod().To() < day.From()) break;
        if (IsAbsent(item)) continue;
        CollectItem(item, day, partial, list);
    }
}

Range<Time> DayOf(const Time& day)
{
    Time next = day;
    next.AddDays(1);
    return Range<Time>(day, next);
}

template <class Row, class Other, class List>
void CollectDay(const PlanSchema<Row, Other, Time>& schema, const Time& day, int partial, List& list)
{
    RowOrderMap<Row, Other> order;
    // Assignment by key means that of two rows with the same key the later one in the schema is
    // visited and the earlier one is not.
    for (PlanSchemaRow<Row, Other, Time>* row : schema)
        order[DayOrderKey(*row)] = row;
    const Range<Time> range = DayOf(day);
    for (const auto& entry : order)
        CollectRow(*entry.second, range, partial, list);
}
} // namespace

bool IsAbsent(const Duty& duty)
{
    return duty.HasVacancyConflict() != 0;
}

bool IsAbsent(const Activity&)
{
    return false;
}

// The key depends on the rota day in force, which is not an argument, so that day must be set
// before collecting and the same row may sort differently on another day.
std::pair<int, int> DayOrderKey(const DutyRow& row)
{
    return SubstituteResource(row.GetItem())->GetOrderKey();
}

std::pair<int, int> DayOrderKey(const ActivityRow& row)
{
    return row.GetItem()->GetOrderKey();
}

void CollectItem(const Duty& duty, const Range<Time>& day, int partial, DutyApplicationList& list)
{
    CollectRequirements(duty, day, partial, list);
}

void CollectItem(const Activity& activity, const Range<Time>& day, int partial, ActivityRequirementList& list)
{
    CollectRequirements(activity, day, partial, list);
}

void CollectDayApplications(const DutySchema& schema, const Time& day, int partial, DutyApplicationList& list)
{
    CollectDay(schema, day, partial, list);
}

void CollectDayRequirements(const ActivitySchema& schema, const Time& day, int partial,
                            ActivityRequirementList& list)
{
    CollectDay(schema, day, partial, list);
}
