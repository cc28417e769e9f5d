#pragma once

#include "core/plan/Structure.h"

class Task;

// Writes the open plan's task tree back: every task row, the not-available periods and the
// parent/child links; the structure is clean afterwards. The retired tasks are written but stay,
// so that a save that is rolled back writes them again next time.
void SavePlanTasks(Structure<Task>& structure);
// Once their save is committed: destroys the retired tasks, whose rows keep what they hold.
void DropRetiredTasks(Structure<Task>& structure);
