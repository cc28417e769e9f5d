#pragma once

#include "views/rows/LeafActivityItemBehaviour.h"

class PlanPertModeEvent;

// A leaf task row of the activity plan: its picture shows the task's row of the plan's
// activity side and follows the project and PERT modes.
class PlanLeafActivityItemBehaviour : public LeafActivityItemBehaviour
{
public:
    PlanLeafActivityItemBehaviour(IPlanView* view, PlanItemRep* rep, Plan<Time>* plan, Task* task);

    void Accept(PlanItemRepBehaviourVisitor& visitor) override;
    Structure<Task>* GetTaskStructure() override;

    Plan<Time>* GetPlan() const { return plan_; }

    void OnPlanPertMode(PlanPertModeEvent* event);

private:
    PlanInstance* GetRowPlan() override;

    Plan<Time>* plan_; // not owned
};
