#pragma once

#include "core/framework/PtrList.h"

class ActualPlan;
class CreatePlanItemRep;
class CreateVagtItemRep;
class DutyTemplatePlan;
class IPlanView;
class PlanViewBehaviour;
class Resource;
class Task;
class TemplatePlan;

// Fill a view in one go: the behaviour first, then one row per task or employee, then one column
// per resolution step. Each answers the new behaviour, which the caller installs.
PlanViewBehaviour* BuildActivityPlanView(ActualPlan* plan, IPlanView* view);
PlanViewBehaviour* BuildDutyPlanView(ActualPlan* plan, IPlanView* view);
PlanViewBehaviour* BuildProjectTemplateView(TemplatePlan* plan, IPlanView* view);
PlanViewBehaviour* BuildDutyTemplateView(DutyTemplatePlan* plan, IPlanView* view);

// Rows in pre-order of the task tree, each child under its parent's row.
void BuildTaskRows(IPlanView* view, ptrlist<Task>& tasks, CreatePlanItemRep& factory);
void BuildResourceRows(IPlanView* view, ptrlist<Resource>& resources, CreateVagtItemRep& factory);
// Plan columns start on the period's first day, or on the Monday before it when a column is
// longer than a day.
void BuildColumnsForPlan(ActualPlan* plan, IPlanView* view);
void BuildProjectTemplateColumns(TemplatePlan* plan, IPlanView* view);
void BuildDutyTemplateColumns(DutyTemplatePlan* plan, IPlanView* view);
