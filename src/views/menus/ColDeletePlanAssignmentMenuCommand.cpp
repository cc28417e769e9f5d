/*
 * Deletes over a period whose length follows the resolution at execution time, starting at the
 * column's date.
 */
#include "views/menus/ColDeletePlanAssignmentMenuCommand.h"

#include "app/AssignmentDeleting.h"
#include "app/ResolutionManager.h"
#include "core/plan/ActualPlanPtr.h"

void ColDeletePlanAssignmentMenuCommand::Execute()
{
    Time end = date_;
    end.AddDays(CurrentResolutionDays());
    RunDeleteColumnAssignments(GetActualPlan(), Range<Time>(date_, end));
}
