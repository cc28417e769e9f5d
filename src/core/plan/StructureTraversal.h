#pragma once

#include "core/framework/PtrList.h"
#include "core/plan/Structure.h"

#include <vector>

class Resource;
class Task;

// Appends the tasks without children, depth first in tree order.
void CollectLeafTasks(const Structure<Task>& structure, std::vector<Task*>& out);
// Appends every resource in list order.
void CollectResources(const Structure<Resource>& structure, std::vector<Resource*>& out);
// Sets every task's preceding task to the sibling right before it, in the whole tree below.
void AssignPrecedingTasks(const ptrlist<Task>& siblings);
void AssignPrecedingResources(const Structure<Resource>& structure);
