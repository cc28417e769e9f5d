#pragma once

#include "core/framework/Dirty.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/PlanSchemaRow.h"

// Marks a node and everything after it in its chain as changed.
inline void MarkChain(Dirty& node)
{
    for (Dirty* d = &node; d; d = d->GetNext())
        d->SetFlag(1);
}

// Marks the whole plan as changed, so a save writes every row again.
inline void MarkEverything(ActualPlan& plan)
{
    MarkChain(plan.GetActivitySchema().GetStructure());
    MarkChain(plan.GetDutySchema().GetStructure());
    for (auto* r : plan.GetActivitySchema())
        MarkChain(*r);
    for (auto* r : plan.GetDutySchema())
        MarkChain(*r);
    MarkChain(plan.GetProjectList());
}
