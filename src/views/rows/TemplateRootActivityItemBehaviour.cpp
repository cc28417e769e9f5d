/*
 * Picks the visitor case for a template task with children and takes its task tree from the plan's
 * activity schema.
 */
#include "views/rows/TemplateRootActivityItemBehaviour.h"

#include "core/plan/Plan.h"
#include "views/rows/PlanItemRepBehaviourVisitor.h"

void TemplateRootActivityItemBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitTemplateRootActivityItem(*this);
}

Structure<Task>* TemplateRootActivityItemBehaviour::GetTaskStructure()
{
    return &plan_->GetActivitySchema().GetStructure();
}
