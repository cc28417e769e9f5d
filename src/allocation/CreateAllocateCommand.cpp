#include "allocation/CreateAllocateCommand.h"

#include "allocation/AllocateCommand.h"
#include "core/ActualPlan.h"
#include "core/ActualPlanPtr.h"
#include "core/UndoRegistry.h"
#include "platform/win/WaitCursor.h"

void CreateAllocateCommand()
{
    CWaitCursor wait;
    ActualPlan* plan = GetActualPlan();
    if (!plan) return;
    const Range<Time> period = plan->GetPeriod();
    DoCommand(new DutyAllocateCommand(plan->GetDutySchema(), plan->GetActivitySchema(), period.From(),
                                      period.To()));
}
