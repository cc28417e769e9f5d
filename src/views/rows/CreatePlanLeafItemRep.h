/*
 * Carries the open plan to each task row that it makes, so callers need only the common interface,
 * a view and a task.
 */
#pragma once

#include "views/rows/CreatePlanItemRep.h"

class ActualPlan;

// Task rows of the open plan.
class CreatePlanLeafItemRep : public CreatePlanItemRep
{
public:
    explicit CreatePlanLeafItemRep(ActualPlan* plan) : plan_(plan) {}
    PlanItemRep* CreateLeaf(IPlanView* view, Task* task) override;
    PlanItemRep* CreateRoot(IPlanView* view, Task* task) override;

private:
    ActualPlan* plan_;
};
