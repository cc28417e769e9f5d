#pragma once

#include "core/plan/StructureVisitor.h"

#include <vector>

// Records for each task of one sibling list the sibling right before it.
class TaskStructureVisitor : public StructureVisitor
{
public:
    void VisitTask(Task& task) override;

    // Not used by the visit; free for the views that receive the visitor.
    int& CounterRef() { return counter_; }

private:
    std::vector<Task*> path_;
    int counter_ = 0;
};
