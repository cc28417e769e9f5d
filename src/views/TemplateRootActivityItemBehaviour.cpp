/*
 * Sends visitors to the root row method for templates and supplies the task structure from the
 * plan's activity schema.
 */
#include "views/TemplateRootActivityItemBehaviour.h"

#include "core/Plan.h"
#include "views/PlanItemRepBehaviourVisitor.h"

void TemplateRootActivityItemBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitTemplateRootActivityItem(*this);
}

Structure<Task>* TemplateRootActivityItemBehaviour::GetTaskStructure()
{
    return &plan_->GetActivitySchema().GetStructure();
}
