#pragma once

#include "core/plan/Structure.h"

class Task;

// Reconciles the stored parent/child links of the plan period with the tree in memory: a change
// of the tree takes effect from the start of the plan period.
void SaveTaskStructure(Structure<Task>& structure);
