#pragma once

#include "views/TaskPlanItemRepBehaviour.h"

// The row of a task without children: it shows the activity bars of the task's schema row.
class LeafActivityItemBehaviour : public TaskPlanItemRepBehaviour
{
public:
    using TaskPlanItemRepBehaviour::TaskPlanItemRepBehaviour;
};
