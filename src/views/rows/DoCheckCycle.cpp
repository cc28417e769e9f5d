/*
 * Climbs from the row's task through its parents, looking for the task that is to be moved.
 */
#include "views/rows/DoCheckCycle.h"

#include "core/plan/Task.h"
#include "views/rows/PlanItemRepBehaviour.h"

DoCheckCycle::DoCheckCycle(PlanItemRepBehaviour& parentRow, Task* task) : task_(task)
{
    // The check runs during construction; result_ stays 0 when the row reports no task.
    parentRow.Accept(*this);
}

void DoCheckCycle::VisitTaskOfRow(Task* parent)
{
    for (const Task* t = parent; t; t = t->GetParent())
        if (t == task_) result_ = 1;
}
