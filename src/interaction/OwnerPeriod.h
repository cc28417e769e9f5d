#pragma once

#include "core/Plan.h"
#include "core/PlanItem.h"
#include "core/PlanSchema.h"
#include "core/PlanSchemaRow.h"

// The period of the plan or template that owns the item's row; the item's own without one.
template <class Row, class Other, class TimeT>
Range<TimeT> OwnerPeriodOf(const PlanItem<Row, Other, TimeT>& item)
{
    const auto* plan = item.GetRow()->GetSchema()->GetPlan();
    return plan ? plan->GetPeriod() : item.GetPeriod();
}
