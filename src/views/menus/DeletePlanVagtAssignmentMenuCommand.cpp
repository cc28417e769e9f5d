/*
 * Sets up the shared row command to clear assignments in an actual plan.
 */
#include "views/menus/DeletePlanVagtAssignmentMenuCommand.h"

#include "core/plan/ActualPlan.h"

DeletePlanVagtAssignmentMenuCommand::DeletePlanVagtAssignmentMenuCommand(ActualPlan* plan, Resource* resource)
    : VagtRowMenuCommand<Time>(RemoveAssignments, plan, resource)
{
}
