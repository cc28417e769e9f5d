#pragma once

#include "views/rows/RootActivityItemBehaviour.h"

// A task row of the activity plan whose task has children.
class PlanRootActivityItemBehaviour : public RootActivityItemBehaviour
{
public:
    PlanRootActivityItemBehaviour(IPlanView* view, PlanItemRep* rep, Plan<Time>* plan, Task* task)
        : RootActivityItemBehaviour(view, rep, task), plan_(plan)
    {
    }

    void Accept(PlanItemRepBehaviourVisitor& visitor) override;
    Structure<Task>* GetTaskStructure() override;

    Plan<Time>* GetPlan() const { return plan_; }

private:
    Plan<Time>* plan_; // not owned
};
