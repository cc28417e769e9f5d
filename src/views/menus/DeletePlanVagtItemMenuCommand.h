#pragma once

#include "views/menus/VagtRowMenuCommand.h"

class ActualPlan;

// "Remove duties" of an employee row of a plan.
class DeletePlanVagtItemMenuCommand : public VagtRowMenuCommand<Time>
{
public:
    DeletePlanVagtItemMenuCommand(ActualPlan* plan, Resource* resource);
};
