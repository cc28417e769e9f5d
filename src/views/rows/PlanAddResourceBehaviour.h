#pragma once

#include "views/rows/AddResourceBehaviour.h"

class ActualPlan;

// The provisional row of an employee dragged over the duty plan view.
class PlanAddResourceBehaviour : public AddResourceBehaviour
{
public:
    PlanAddResourceBehaviour(IPlanView* view, PlanItemRep* rep, Structure<Resource>* structure,
                             Person* person, ActualPlan* plan);

    void Accept(PlanItemRepBehaviourVisitor& visitor) override;

    ActualPlan* GetPlan() const { return plan_; }

private:
    ActualPlan* plan_; // not owned
};
