#pragma once

#include "views/rows/RootActivityItemBehaviour.h"

// A task row of a project template whose task has children.
class TemplateRootActivityItemBehaviour : public RootActivityItemBehaviour
{
public:
    TemplateRootActivityItemBehaviour(IPlanView* view, PlanItemRep* rep, Plan<TimeSpan>* plan, Task* task)
        : RootActivityItemBehaviour(view, rep, task), plan_(plan)
    {
    }

    void Accept(PlanItemRepBehaviourVisitor& visitor) override;
    Structure<Task>* GetTaskStructure() override;

    Plan<TimeSpan>* GetPlan() const { return plan_; }

private:
    Plan<TimeSpan>* plan_; // not owned
};
