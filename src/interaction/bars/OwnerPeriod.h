#pragma once

#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/time/Range.h"

// The period a bar of the item may travel in: that of the plan or template whose schema holds
// the item's row.
template <class Row, class Other, class TimeT>
Range<TimeT> OwnerPeriod(const PlanItem<Row, Other, TimeT>& item)
{
    const auto* plan = item.GetRow()->GetSchema()->GetPlan();
    return plan ? plan->GetPeriod() : item.GetPeriod();
}
