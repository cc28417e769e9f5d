#pragma once

#include "core/plan/Structure.h"

#include <vector>

class Resource;
class Task;

// Every top-level task followed by its descendants, parents before children.
void FlattenTaskTree(const Structure<Task>& structure, std::vector<Task*>& out);
// Numbers the tasks 1, 2, ... in that order.
void SetTaskSequences(Structure<Task>& structure);
// Numbers the resources 1, 2, ... in list order.
void SetResourceSequences(Structure<Resource>& structure);
