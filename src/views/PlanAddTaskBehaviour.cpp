/*
 * Passes the row to the visitor's VisitPlanAddTask, so the visitor learns its concrete type.
 */
#include "views/PlanAddTaskBehaviour.h"

#include "views/PlanItemRepBehaviourVisitor.h"

void PlanAddTaskBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitPlanAddTask(*this);
}
