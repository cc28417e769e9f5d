/*
 * Keeps one record per task of a subtree, built recursively, so that period ends can be moved and
 * later given back to the same tasks.
 */
#include "commands/structure/RemovedSubtree.h"

#include "commands/structure/TaskStructureSteps.h"

RemovedSubtree::RemovedSubtree(Structure<Task>* structure, Task* task)
    : structure_(structure), task_(task), end_(task->GetPeriod().To())
{
    // The children are read once, here: a task added below later has no record.
    for (Task* child : task->GetChildren())
        children_.push_back(std::make_unique<RemovedSubtree>(structure, child));
}

void RemovedSubtree::End()
{
    task_structure::EndAtStructureStart(task_->GetPeriodRef(), *structure_);
    ended_ = 1;
    for (auto& child : children_)
        child->End();
}

void RemovedSubtree::Restore()
{
    task_->GetPeriodRef().ToRef() = end_;
    ended_ = 0;
    for (auto& child : children_)
        child->Restore();
}
