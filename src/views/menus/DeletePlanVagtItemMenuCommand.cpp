/*
 * Sets up the shared row command to remove duties from an actual plan.
 */
#include "views/menus/DeletePlanVagtItemMenuCommand.h"

#include "core/plan/ActualPlan.h"

DeletePlanVagtItemMenuCommand::DeletePlanVagtItemMenuCommand(ActualPlan* plan, Resource* resource)
    : VagtRowMenuCommand<Time>(RemoveDuties, plan, resource)
{
}
