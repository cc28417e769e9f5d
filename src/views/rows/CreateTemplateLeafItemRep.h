/*
 * Carries the template to each task row that it makes, so callers need only the common interface,
 * a view and a task.
 */
#pragma once

#include "views/rows/CreatePlanItemRep.h"

class TemplatePlan;

// Task rows of a project template.
class CreateTemplateLeafItemRep : public CreatePlanItemRep
{
public:
    explicit CreateTemplateLeafItemRep(TemplatePlan* plan) : plan_(plan) {}
    PlanItemRep* CreateLeaf(IPlanView* view, Task* task) override;
    PlanItemRep* CreateRoot(IPlanView* view, Task* task) override;

private:
    TemplatePlan* plan_;
};
