/*
 * Numbers resources in list order and tasks down their trees, starting again from 1 on each call.
 */
#include "allocation/RowNumbering.h"

#include "core/plan/Resource.h"
#include "core/plan/Task.h"

namespace
{
// The counter is shared by reference through the recursion: a root with two children takes 1, 2
// and 3, and the next root gets 4.
void NumberSubtree(Task& task, int& counter)
{
    task.SetSequence(counter++);
    for (Task* child : task.GetChildren())
        NumberSubtree(*child, counter);
}
} // namespace

void NumberResources(Structure<Resource>& resources)
{
    int counter = 1;
    for (Resource* resource : resources)
        resource->SetSequence(counter++);
}

void NumberTasks(Structure<Task>& tasks)
{
    int counter = 1;
    for (Task* task : tasks)
        NumberSubtree(*task, counter);
}
