#pragma once

#include "commands/composite/CompositeCommand.h"
#include "core/framework/ModelForward.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

// Deletes every item of a schema that touches a range of whole days, each item once, as one undo
// step: one child per day of the range.
template <class Row, class Other, class TimeT> class DeletePlanItemsAtRangeCommand : public CompositeCommand
{
public:
    using SchemaT = PlanSchema<Row, Other, TimeT>;

    DeletePlanItemsAtRangeCommand(SchemaT* schema, const Range<TimeT>& days);
};

extern template class DeletePlanItemsAtRangeCommand<Resource, Task, Time>;
