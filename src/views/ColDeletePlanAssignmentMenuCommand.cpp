/*
 * Deletes the actual plan's assignments in one column, which starts at date_ and spans the current
 * resolution in days.
 */
#include "views/ColDeletePlanAssignmentMenuCommand.h"

#include "app/AssignmentDeleting.h"
#include "app/ResolutionManager.h"
#include "core/ActualPlanPtr.h"

void ColDeletePlanAssignmentMenuCommand::Execute()
{
    Time end = date_;
    end.AddDays(CurrentResolutionDays());
    RunDeleteColumnAssignments(GetActualPlan(), Range<Time>(date_, end));
}
