#pragma once

#include "views/rows/LeafActivityItemBehaviour.h"

class TemplatePertModeEvent;

// A leaf task row of a project template: its picture shows the task's row of the template's
// activity side and follows the project and PERT modes.
class TemplateLeafActivityItemBehaviour : public LeafActivityItemBehaviour
{
public:
    TemplateLeafActivityItemBehaviour(IPlanView* view, PlanItemRep* rep, Plan<TimeSpan>* plan, Task* task);

    void Accept(PlanItemRepBehaviourVisitor& visitor) override;
    Structure<Task>* GetTaskStructure() override;

    Plan<TimeSpan>* GetPlan() const { return plan_; }

    void OnTemplatePertMode(TemplatePertModeEvent* event);

private:
    PlanInstance* GetRowPlan() override;

    Plan<TimeSpan>* plan_; // not owned
};
