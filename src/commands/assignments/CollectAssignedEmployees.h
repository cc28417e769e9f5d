#pragma once

#include "core/framework/ModelForward.h"

#include <vector>

// The employees whose duties hold counterparts of the activity's pieces, each once, in the order
// they are first met (items by start, requirements in list order, pieces by start).
void CollectAssignedEmployees(ProjectActivity<Time>* activity, std::vector<Resource*>& employees);
