/*
 * Walks a plan's structures to collect flat lists and to link neighbouring rows. Tasks are
 * followed recursively through their children, while resources form one flat list. The
 * preceding-task links reflect the sibling order at the time of the call, so they must be assigned
 * again once that order changes.
 */
#include "core/plan/StructureTraversal.h"

#include "core/plan/Resource.h"
#include "core/plan/ResourceStructureVisitor.h"
#include "core/plan/Task.h"
#include "core/plan/TaskStructureVisitor.h"

namespace
{
void CollectLeaves(const ptrlist<Task>& tasks, std::vector<Task*>& out)
{
    for (Task* task : tasks) {
        if (task->GetChildren().IsEmpty())
            out.push_back(task);
        else
            CollectLeaves(task->GetChildren(), out);
    }
}
} // namespace

void CollectLeafTasks(const Structure<Task>& structure, std::vector<Task*>& out)
{
    CollectLeaves(structure, out);
}

void CollectResources(const Structure<Resource>& structure, std::vector<Resource*>& out)
{
    for (Resource* resource : structure)
        out.push_back(resource);
}

void AssignPrecedingTasks(const ptrlist<Task>& siblings)
{
    // A fresh visitor for each sibling list: its path starts empty, so the first sibling gets no
    // predecessor.
    TaskStructureVisitor visitor;
    for (Task* task : siblings) {
        visitor.VisitTask(*task);
        AssignPrecedingTasks(task->GetChildren());
    }
}

void AssignPrecedingResources(const Structure<Resource>& structure)
{
    ResourceStructureVisitor visitor;
    for (Resource* resource : structure)
        visitor.VisitResource(*resource);
}
