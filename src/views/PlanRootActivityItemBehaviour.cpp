/*
 * Leads visitors to the root activity row's own method and supplies the task structure from the
 * activity schema of its plan.
 */
#include "views/PlanRootActivityItemBehaviour.h"

#include "core/Plan.h"
#include "views/PlanItemRepBehaviourVisitor.h"

void PlanRootActivityItemBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitPlanRootActivityItem(*this);
}

Structure<Task>* PlanRootActivityItemBehaviour::GetTaskStructure()
{
    return &plan_->GetActivitySchema().GetStructure();
}
