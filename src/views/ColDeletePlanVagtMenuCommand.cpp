/*
 * Deletes the actual plan's duties in one column by way of DoCommand; without a plan it does
 * nothing.
 */
#include "views/ColDeletePlanVagtMenuCommand.h"

#include "app/ResolutionManager.h"
#include "commands/DeletePlanItemsAtRangeCommand.h"
#include "core/ActualPlan.h"
#include "core/ActualPlanPtr.h"
#include "core/UndoRegistry.h"

void ColDeletePlanVagtMenuCommand::Execute()
{
    ActualPlan* plan = GetActualPlan();
    if (!plan) return;
    Time end = date_;
    // The column's width: a resolution of 7 days starting on 3 March gives a range up to 10 March.
    end.AddDays(CurrentResolutionDays());
    DoCommand(new DeletePlanItemsAtRangeCommand<Resource, Task, Time>(&plan->GetDutySchema(),
                                                                      Range<Time>(date_, end)));
}
