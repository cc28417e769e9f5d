#pragma once

#include "core/plan/Structure.h"
#include "db/plan-items/PlanItemLookups.h"

class Resource;
class Task;

// The lookups the item loaders find their rows in: every leaf task once per structure period,
// keyed by the period's end; every resource once, keyed by the open end.
void IndexLoadedTasks(const Structure<Task>& structure, TaskLookup& tasks);
void IndexLoadedResources(const Structure<Resource>& structure, ResourceLookup& resources);
