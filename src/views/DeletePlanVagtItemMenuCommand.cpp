/*
 * Sets up the shared employee row command to remove duties, in plan time.
 */
#include "views/DeletePlanVagtItemMenuCommand.h"

#include "core/ActualPlan.h"

DeletePlanVagtItemMenuCommand::DeletePlanVagtItemMenuCommand(ActualPlan* plan, Resource* resource)
    : VagtRowMenuCommand<Time>(RemoveDuties, plan, resource)
{
}
