#pragma once

#include "../commands/PlanDump.h"
#include "AllocationFixture.h"
#include "allocation/AllocateCommand.h"
#include "core/framework/UndoRegistry.h"

#include <sstream>
#include <string>

namespace allocation_fixture
{
// Both sides of the plan and its modified flag, to compare before and after a run.
inline std::string Dump(AllocPlan& plan)
{
    std::ostringstream out;
    plan_dump::DumpSchema(out, plan.GetDutySchema());
    plan_dump::DumpSchema(out, plan.GetActivitySchema());
    out << "plan d" << plan.IsDirty();
    return out.str();
}

// Allocates the world's plan over its whole window through the undo history.
inline void Allocate(AllocationWorld& world)
{
    DoCommand(new DutyAllocateCommand(world.plan->GetDutySchema(), world.plan->GetActivitySchema(),
                                      world.window.From(), world.window.To()));
}
} // namespace allocation_fixture
