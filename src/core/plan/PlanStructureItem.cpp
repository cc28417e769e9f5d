/*
 * Deletes the periods in the destructor body, while the Dirty base still exists.
 */
#include "core/plan/PlanStructureItem.h"

#include "core/plan/PlanPeriode.h"

PlanStructureItem::~PlanStructureItem()
{
    DeleteInKeyOrder(planPeriods_);
}
