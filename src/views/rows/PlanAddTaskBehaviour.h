#pragma once

#include "views/rows/AddTaskBehaviour.h"

class ActualPlan;

// The provisional row of a work team dragged over the activity plan view.
class PlanAddTaskBehaviour : public AddTaskBehaviour
{
public:
    PlanAddTaskBehaviour(IPlanView* view, PlanItemRep* rep, TaskType* team, Structure<Task>* structure,
                         ActualPlan* plan)
        : AddTaskBehaviour(view, rep, team, structure), plan_(plan)
    {
    }

    void Accept(PlanItemRepBehaviourVisitor& visitor) override;

    ActualPlan* GetPlan() const { return plan_; }

private:
    ActualPlan* plan_; // not owned
};
