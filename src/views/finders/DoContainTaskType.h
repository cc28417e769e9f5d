#pragma once

#include "views/finders/DoContainRows.h"
#include "views/finders/GraphicContainTaskType.h"

// Lists every row that shows work of the work team, once, in picture order.
class DoContainTaskType : public DoContainRows<GraphicContainTaskType, TaskType>
{
public:
    using DoContainRows::DoContainRows;
};
