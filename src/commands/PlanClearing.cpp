/*
 * Starts the clearing of an actual, template or duty template plan by handing a new command to
 * DoCommand, which every clearing goes through; a null plan starts no command.
 */
#include "commands/PlanClearing.h"

#include "commands/EmptyActualPlanCommand.h"
#include "commands/EmptyDutyTemplatePlanCommand.h"
#include "commands/EmptyTemplatePlanCommand.h"
#include "core/UndoRegistry.h"

void ClearActualPlan(ActualPlan* plan)
{
    if (plan) DoCommand(new EmptyActualPlanCommand(plan));
}

void ClearTemplatePlan(TemplatePlan* plan)
{
    if (plan) DoCommand(new EmptyTemplatePlanCommand(plan));
}

void ClearDutyTemplatePlan(DutyTemplatePlan* plan)
{
    if (plan) DoCommand(new EmptyDutyTemplatePlanCommand(plan));
}
