#pragma once

#include "views/menus/VagtRowMenuCommand.h"

class ActualPlan;

// "Remove assignments" of an employee row of a plan.
class DeletePlanVagtAssignmentMenuCommand : public VagtRowMenuCommand<Time>
{
public:
    DeletePlanVagtAssignmentMenuCommand(ActualPlan* plan, Resource* resource);
};
