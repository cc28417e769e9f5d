#pragma once

#include "views/rows/TaskRowVisitor.h"

class PlanItemRepBehaviour;

// Whether a task may become the child of a row: refused (1) when the row's task is the task or one
// of its descendants. Tasks are compared by identity, so tasks not stored yet are checked as well.
class DoCheckCycle : public TaskRowVisitor
{
public:
    // Hands itself to the proposed parent row's behaviour.
    DoCheckCycle(PlanItemRepBehaviour& parentRow, Task* task);
    int GetResult() const { return result_; }

private:
    void VisitTaskOfRow(Task* parent) override;

    Task* task_; // not owned
    int result_ = 0;
};
