/*
 * Turns the column's date into a range as long as the current resolution and gives it to an
 * undoable delete on the open plan's duty schema. Without an open plan nothing happens.
 */
#include "views/menus/ColDeletePlanVagtMenuCommand.h"

#include "app/ResolutionManager.h"
#include "commands/plan-items/DeletePlanItemsAtRangeCommand.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"

void ColDeletePlanVagtMenuCommand::Execute()
{
    ActualPlan* plan = GetActualPlan();
    if (!plan) return;
    Time end = date_;
    // At a resolution of 7 days, a column dated the 1st gives the range from the 1st to the 8th.
    end.AddDays(CurrentResolutionDays());
    DoCommand(new DeletePlanItemsAtRangeCommand<Resource, Task, Time>(&plan->GetDutySchema(),
                                                                      Range<Time>(date_, end)));
}
