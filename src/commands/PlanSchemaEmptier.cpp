/*
 * Empties a plan schema by moving its plan items into a spare schema held by this object, and
 * fills it again by moving them back. MoveBack relies on an earlier MoveOut, since the spare has
 * no other source of items here.
 */
#include "commands/PlanSchemaEmptier.h"

#include "commands/MovePlanItems.h"
#include "core/Plan.h"
#include "core/PlanItem.h"
#include "core/PlanSchemaRow.h"
#include "core/Resource.h"
#include "core/Task.h"

template <class Row, class Other, class TimeT>
PlanSchemaEmptier<Row, Other, TimeT>::PlanSchemaEmptier(SchemaT* schema)
    : schema_(schema), spare_(schema->GetPlan(), schema->GetPlanPeriod(), schema->GetDeletedAssignmentIds(),
                              schema->GetDeletedRequirementIds(), schema->GetDeletedPlanItemIds())
{
}

template <class Row, class Other, class TimeT> void PlanSchemaEmptier<Row, Other, TimeT>::MoveOut()
{
    MovePlanItems(*schema_, spare_);
    // The flag tells which side has the items: 1 while they are in the spare, 0 once they are
    // back.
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
