#pragma once

#include "core/time/Time.h"

#include <memory>
#include <vector>

class Task;
template <class Row> class Structure;

// What removing a task did to it and to each task below it: the period ends it had, so that
// undo gives them back.
class RemovedSubtree
{
public:
    RemovedSubtree(Structure<Task>* structure, Task* task);

    // Every task of the subtree ends at the structure's start.
    void End();
    // Every task gets back the end it had when the record was built.
    void Restore();
    int IsEnded() const { return ended_; }

private:
    Structure<Task>* structure_;
    Task* task_;
    Time end_;
    std::vector<std::unique_ptr<RemovedSubtree>> children_;
    int ended_ = 0;
};
