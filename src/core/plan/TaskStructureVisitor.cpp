/*
 * Unwinds the path to the new task's parent; the last task popped is the sibling before it, and
 * null means it is the first.
 */
#include "core/plan/TaskStructureVisitor.h"

#include "core/plan/Task.h"

void TaskStructureVisitor::VisitTask(Task& task)
{
    Task* popped = nullptr;
    while (!path_.empty() && path_.back() != task.GetParent()) {
        popped = path_.back();
        path_.pop_back();
    }
    task.SetPrecedingTask(popped);
    path_.push_back(&task);
}
