#pragma once

#include <set>

#include "core/plan/Structure.h"

class Task;

// Reconciles the stored parent/child links of the plan period with the tree in memory: a change
// of the tree takes effect from the start of the plan period. Only the links between known tasks
// are reconciled, those of the tree and those it lost since the load: a link to a task that the
// load left out stays as it is stored.
void SaveTaskStructure(Structure<Task>& structure, const std::set<int>& known);
