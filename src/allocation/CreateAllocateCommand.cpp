/*
 * Builds one allocation command over both schemas of the current plan and the plan's whole period
 * and hands it to DoCommand; the wait cursor stays until the function returns.
 */
#include "allocation/CreateAllocateCommand.h"

#include "allocation/AllocateCommand.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "platform/win/base/WaitCursor.h"

void CreateAllocateCommand()
{
    CWaitCursor wait;
    ActualPlan* plan = GetActualPlan();
    if (!plan) return;
    const Range<Time> period = plan->GetPeriod();
    DoCommand(new DutyAllocateCommand(plan->GetDutySchema(), plan->GetActivitySchema(), period.From(),
                                      period.To()));
}
