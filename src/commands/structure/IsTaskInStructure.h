#pragma once

#include "core/framework/ModelForward.h"

template <class Row> class Structure;

// 1 when the task is one of the structure's top-level tasks or any descendant of one, else 0:
// a task that a removal took out, or that was never put in, is not in it.
int IsTaskInStructure(const Structure<Task>& structure, const Task* task);
