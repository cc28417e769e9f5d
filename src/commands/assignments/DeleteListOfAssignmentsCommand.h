#pragma once

#include "commands/composite/ChildListCommand.h"
#include "core/framework/ModelForward.h"

#include <vector>

// Takes every piece of the listed plan items off, open or paired, the counterparts on the other
// side with them, as one undo step: afterwards each requirement holds only new open time. The
// removals are built at once, in item, requirement and start order.
template <class Row, class Other, class TimeT> class DeleteListOfAssignmentsCommand : public ChildListCommand
{
public:
    using SchemaT = PlanSchema<Row, Other, TimeT>;
    using ItemT = PlanItem<Row, Other, TimeT>;

    DeleteListOfAssignmentsCommand(SchemaT* schema, const std::vector<ItemT*>& items);
};

extern template class DeleteListOfAssignmentsCommand<Task, Resource, Time>;
