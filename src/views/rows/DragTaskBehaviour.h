#pragma once

#include "views/rows/PlanItemRepBehaviour.h"

class TaskType;

// The row that stands for a work team while it is dragged over the activity plan: it only shows
// the work team's title.
class DragTaskBehaviour : public PlanItemRepBehaviour
{
public:
    DragTaskBehaviour(IPlanView* view, PlanItemRep* rep, TaskType* team)
        : PlanItemRepBehaviour(view, rep), team_(team)
    {
    }

    void Accept(PlanItemRepBehaviourVisitor&) override {}
    void VisitItem(StructureVisitor&) override {}
    void DrawHeader(const DRAWITEMSTRUCT& item) override;

    TaskType* GetTaskType() const { return team_; }

private:
    TaskType* team_; // not owned
};
