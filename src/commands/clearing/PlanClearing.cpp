/*
 * Wraps each kind of clearing in its own command and hands it to DoCommand; the null checks come
 * first because the command constructors dereference the plan.
 */
#include "commands/clearing/PlanClearing.h"

#include "commands/clearing/EmptyActualPlanCommand.h"
#include "commands/clearing/EmptyDutyTemplatePlanCommand.h"
#include "commands/clearing/EmptyTemplatePlanCommand.h"
#include "core/framework/UndoRegistry.h"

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
