/*
 * Sets up the shared employee row command to remove assignments, in plan time.
 */
#include "views/DeletePlanVagtAssignmentMenuCommand.h"

#include "core/ActualPlan.h"

DeletePlanVagtAssignmentMenuCommand::DeletePlanVagtAssignmentMenuCommand(ActualPlan* plan, Resource* resource)
    : VagtRowMenuCommand<Time>(RemoveAssignments, plan, resource)
{
}
