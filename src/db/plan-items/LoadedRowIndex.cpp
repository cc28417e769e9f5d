#include "db/plan-items/LoadedRowIndex.h"

#include "core/plan/Resource.h"
#include "core/plan/StructureTraversal.h"
#include "core/plan/Task.h"

#include <vector>

void IndexLoadedTasks(const Structure<Task>& structure, TaskLookup& tasks)
{
    std::vector<Task*> leaves;
    CollectLeafTasks(structure, leaves);
    for (Task* task : leaves)
        for (const auto& [start, period] : task->GetStructurePeriods())
            tasks[{task->GetId(), period->To()}] = task;
}

void IndexLoadedResources(const Structure<Resource>& structure, ResourceLookup& resources)
{
    Time open;
    EndOfTime(open);
    std::vector<Resource*> rows;
    CollectResources(structure, rows);
    for (Resource* resource : rows)
        resources[{resource->GetId(), open}] = resource;
}
