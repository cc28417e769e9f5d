#pragma once

#include "views/rows/TaskPlanItemRepBehaviour.h"

class PlanInstance;
class ProjectModeEvent;
class Visitor;

// The row of a task without children: it shows the activity bars of the task's schema row and
// follows the project mode of its plan or template.
class LeafActivityItemBehaviour : public TaskPlanItemRepBehaviour
{
public:
    LeafActivityItemBehaviour(IPlanView* view, PlanItemRep* rep, Task* task);

    void OnProjectMode(ProjectModeEvent* event);

protected:
    // The plan or template the row shows.
    virtual PlanInstance* GetRowPlan() = 0;
    // Runs the visitor over the row picture, then has the row drawn again.
    void ChangePicture(Visitor& visitor);
    // The PERT mode went on (with the setter of the PERT project) or off.
    void ChangePertMode(int on, Visitor& setter);
};
