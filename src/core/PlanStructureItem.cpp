/*
 * Deletes the item's plan periods, in key order, together with the item.
 */
#include "core/PlanStructureItem.h"

#include "core/PlanPeriode.h"

PlanStructureItem::~PlanStructureItem()
{
    DeleteInKeyOrder(planPeriods_);
}
