/*
 * Gives the row of a parent task its plan side: its own visit, and the activity schema's structure
 * for the move and remove commands.
 */
#include "views/rows/PlanRootActivityItemBehaviour.h"

#include "core/plan/Plan.h"
#include "views/rows/PlanItemRepBehaviourVisitor.h"

void PlanRootActivityItemBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitPlanRootActivityItem(*this);
}

Structure<Task>* PlanRootActivityItemBehaviour::GetTaskStructure()
{
    return &plan_->GetActivitySchema().GetStructure();
}
