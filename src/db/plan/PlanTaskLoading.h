#pragma once

#include "core/plan/Structure.h"

class Task;

// Fills the empty task tree of the open plan from the Task, TaskNotDisp and TaskStructure rows
// overlapping the structure's date window; every task is numbered in pre-order afterwards.
void LoadPlanTasks(Structure<Task>& structure);
