#pragma once

#include "views/rows/TaskPlanItemRepBehaviour.h"

// The row of a task with children: it only groups them and has no picture.
class RootActivityItemBehaviour : public TaskPlanItemRepBehaviour
{
public:
    RootActivityItemBehaviour(IPlanView* view, PlanItemRep* rep, Task* task);
};
