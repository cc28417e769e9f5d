#pragma once

#include "views/rows/AddTaskBehaviour.h"

class TemplatePlan;

// The provisional row of a work team dragged over a project-template window.
class TemplateAddTaskBehaviour : public AddTaskBehaviour
{
public:
    TemplateAddTaskBehaviour(IPlanView* view, PlanItemRep* rep, TaskType* team, Structure<Task>* structure,
                             TemplatePlan* plan)
        : AddTaskBehaviour(view, rep, team, structure), plan_(plan)
    {
    }

    void Accept(PlanItemRepBehaviourVisitor& visitor) override;

    TemplatePlan* GetPlan() const { return plan_; }

private:
    TemplatePlan* plan_; // not owned
};
