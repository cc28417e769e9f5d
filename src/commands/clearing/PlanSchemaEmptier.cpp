/*
 * Empties a schema by moving its plan items into a spare one, and refills it by the same move with
 * the arguments swapped.
 */
#include "commands/clearing/PlanSchemaEmptier.h"

#include "commands/plan-items/MovePlanItems.h"
#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

// The spare takes its plan, period and deleted-id arguments from the schema it stands in for.
template <class Row, class Other, class TimeT>
PlanSchemaEmptier<Row, Other, TimeT>::PlanSchemaEmptier(SchemaT* schema)
    : schema_(schema), spare_(schema->GetPlan(), schema->GetPlanPeriod(), schema->GetDeletedAssignmentIds(),
                              schema->GetDeletedRequirementIds(), schema->GetDeletedPlanItemIds())
{
}

template <class Row, class Other, class TimeT> void PlanSchemaEmptier<Row, Other, TimeT>::MoveOut()
{
    MovePlanItems(*schema_, spare_);
    // Records which schema holds the items: 1 for the spare, 0 for the plan's own.
    moved_ = 1;
}

template <class Row, class Other, class TimeT> void PlanSchemaEmptier<Row, Other, TimeT>::MoveBack()
{
    MovePlanItems(spare_, *schema_);
    moved_ = 0;
}

template class PlanSchemaEmptier<Task, Resource, Time>;
template class PlanSchemaEmptier<Resource, Task, Time>;
template class PlanSchemaEmptier<Task, Resource, TimeSpan>;
template class PlanSchemaEmptier<Resource, Task, TimeSpan>;
