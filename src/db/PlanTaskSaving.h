#pragma once

#include "core/Structure.h"

class Task;

// Writes the open plan's task tree back: every task row, the not-available periods and the
// parent/child links; the structure is clean afterwards.
void SavePlanTasks(Structure<Task>& structure);
