/*
 * Looks for a task by flattening the whole task tree into a list and comparing addresses, so an
 * equal copy of a task does not count.
 */
#include "commands/structure/IsTaskInStructure.h"

#include "core/plan/Structure.h"
#include "core/plan/Task.h"

#include <vector>

namespace
{
// Each task, then its descendants, parents before children.
void Flatten(const ptrlist<Task>& tasks, std::vector<const Task*>& out)
{
    // The recursion ends at tasks without children.
    for (const Task* task : tasks) {
        out.push_back(task);
        Flatten(task->GetChildren(), out);
    }
}
} // namespace

int IsTaskInStructure(const Structure<Task>& structure, const Task* task)
{
    std::vector<const Task*> all;
    Flatten(structure, all);
    for (const Task* each : all)
        if (each == task) return 1;
    return 0;
}
