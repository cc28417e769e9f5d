#pragma once

#include "core/plan/Structure.h"
#include "core/plan/Task.h"
#include "core/plan/TaskStructureVisitor.h"

#include <algorithm>
#include <vector>

// The tree steps that the task structure commands share.
namespace task_structure
{
// Rebuilds the order of one sibling list from the links. When no task continues the chain the
// rest keeps its previous order at the end, so the rebuild always ends.
inline void RenumberTasks(ptrlist<Task>& siblings)
{
    std::vector<Task*> work;
    for (auto& task : siblings.ReleaseAll())
        work.push_back(task.release());
    Task* last = nullptr;
    while (!work.empty()) {
        auto it = std::find_if(work.begin(), work.end(),
                               [last](const Task* t) { return t->GetPrecedingTask() == last; });
        if (it == work.end()) break;
        last = *it;
        siblings.Append(last);
        work.erase(it);
    }
    for (Task* task : work)
        siblings.Append(task);
}

inline ptrlist<Task>& SiblingsOf(Structure<Task>& structure, Task* parent)
{
    return parent ? parent->GetChildren() : structure;
}

// Directly after the sibling, or first when there is none; a parent becomes the task's parent.
inline void InsertAfterSibling(Structure<Task>& structure, Task* parent, Task* task, Task* sibling)
{
    if (parent) {
        parent->AddChild(task);
        static_cast<void>(parent->GetChildren().Remove(task).release());
    }
    SiblingsOf(structure, parent).InsertAfter(sibling, task);
}

// Out of its parent (clearing the link) or of the top level; the caller keeps the task.
inline void TakeOut(Structure<Task>& structure, Task* task)
{
    if (Task* parent = task->GetParent())
        static_cast<void>(parent->RemoveChild(task).release());
    else
        static_cast<void>(structure.Remove(task).release());
}

inline void RelinkSiblings(const ptrlist<Task>& siblings)
{
    TaskStructureVisitor visitor;
    for (Task* task : siblings)
        visitor.VisitTask(*task);
    for (Task* task : siblings)
        RelinkSiblings(task->GetChildren());
}

inline void RelinkTaskTree(const ptrlist<Task>& topLevel)
{
    RelinkSiblings(topLevel);
}

// Whether the candidate is the task itself or lies below it, by object, not by stored id.
inline bool IsSelfOrDescendant(const Task* task, const Task* candidate)
{
    for (const Task* t = candidate; t; t = t->GetParent())
        if (t == task) return true;
    return false;
}

// The end moves to the structure's start, but never before the period's own start.
inline void EndAtStructureStart(Range<Time>& period, const Structure<Task>& structure)
{
    const Time start = structure.GetDateWindow() ? structure.GetDateWindow()->From() : period.From();
    period.ToRef() = std::max(period.From(), start);
}
} // namespace task_structure
