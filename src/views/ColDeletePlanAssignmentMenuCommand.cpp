#include "views/ColDeletePlanAssignmentMenuCommand.h"

#include "app/DeleteAssignmentsInRange.h"
#include "app/ResolutionManager.h"
#include "core/ActualPlanPtr.h"

void ColDeletePlanAssignmentMenuCommand::Execute()
{
    Time end = date_;
    end.AddDays(CurrentResolutionDays());
    DeleteAssignmentsInRange(GetActualPlan(), Range<Time>(date_, end));
}
