/*
 * Keeps the plan beside what the base class holds and reports the row to visitors under its own
 * class, so that they can reach the plan through GetPlan.
 */
#include "views/rows/PlanAddResourceBehaviour.h"

#include "views/rows/PlanItemRepBehaviourVisitor.h"

PlanAddResourceBehaviour::PlanAddResourceBehaviour(IPlanView* view, PlanItemRep* rep,
                                                   Structure<Resource>* structure, Person* person,
                                                   ActualPlan* plan)
    : AddResourceBehaviour(view, rep, structure, person), plan_(plan)
{
}

void PlanAddResourceBehaviour::Accept(PlanItemRepBehaviourVisitor& visitor)
{
    visitor.VisitPlanAddResource(*this);
}
