/*
 * Reports the provisional work team row to visitors under its own class.
 */
#include "views/rows/PlanAddTaskBehaviour.h"

#include "views/rows/PlanItemRepBehaviourVisitor.h"

void PlanAddTaskBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitPlanAddTask(*this);
}
