#pragma once

#include "commands/composite/ChildListCommand.h"
#include "core/framework/ModelForward.h"

// Deletes a plan item as one undo step: first the counterparts its assigned segments hold on the
// other side become open time, then the item leaves its row and its activity.
template <class Row, class Other, class TimeT> class DeletePlanItemCommand : public ChildListCommand
{
public:
    DeletePlanItemCommand(PlanItem<Row, Other, TimeT>* item, int quiet);
};

extern template class DeletePlanItemCommand<Task, Resource, Time>;
extern template class DeletePlanItemCommand<Resource, Task, Time>;
extern template class DeletePlanItemCommand<Task, Resource, TimeSpan>;
extern template class DeletePlanItemCommand<Resource, Task, TimeSpan>;
