/*
 * Lists the task tree depth first, parents before their children, and numbers tasks and resources
 * from 1 in list order.
 */
#include "db/plan/TaskTreeOrder.h"

#include "core/plan/Resource.h"
#include "core/plan/Task.h"

namespace
{

void Flatten(const ptrlist<Task>& tasks, std::vector<Task*>& out)
{
    for (Task* task : tasks) {
        // For A with children B and C, followed by D, the order is A, B, C, D; out is added to,
        // not cleared.
        out.push_back(task);
        Flatten(task->GetChildren(), out);
    }
}

} // namespace

void FlattenTaskTree(const Structure<Task>& structure, std::vector<Task*>& out)
{
    Flatten(structure, out);
}

void SetTaskSequences(Structure<Task>& structure)
{
    std::vector<Task*> tasks;
    FlattenTaskTree(structure, tasks);
    int sequence = 0;
    for (Task* task : tasks)
        task->SetSequence(++sequence);
}

void SetResourceSequences(Structure<Resource>& structure)
{
    int sequence = 0;
    for (Resource* resource : structure)
        resource->SetSequence(++sequence);
}
