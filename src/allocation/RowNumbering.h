#pragma once

#include "core/plan/Structure.h"

class Resource;
class Task;

// Sequence numbers 1, 2, 3 ... to the resources in list order.
void NumberResources(Structure<Resource>& resources);
// Sequence numbers 1, 2, 3 ... to the tasks depth-first, each task before its children.
void NumberTasks(Structure<Task>& tasks);
