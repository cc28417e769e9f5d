#pragma once

#include "core/plan/Structure.h"

class Task;

// Writes the not-available periods of the plan's task tree. A stored period keeps the parts of
// its extent that no task of the tree shows (outside the plan window above all); only what the
// tree shows is rewritten, and a row goes only when nothing of it remains.
void SaveTaskPeriods(Structure<Task>& structure);
