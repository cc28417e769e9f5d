/*
 * Splits a range into steps of one day and adds one child command for each, passing the range's
 * start along to every child.
 */
#include "commands/DeletePlanItemsAtRangeCommand.h"

#include "commands/DeletePlanItemsAtTimeCommand.h"
#include "core/PlanSchema.h"
#include "core/Resource.h"
#include "core/Task.h"
#include "core/TimeSpan.h"

template <class Row, class Other, class TimeT>
DeletePlanItemsAtRangeCommand<Row, Other, TimeT>::DeletePlanItemsAtRangeCommand(SchemaT* schema,
                                                                                const Range<TimeT>& days)
    : CompositeCommand(PlanKeyOf(schema->GetPlanInstance()))
{
    // The end is exclusive: a range from day 3 to day 6 gives children for days 3, 4 and 5, and an
    // empty range gives none.
    for (TimeT day = days.From(); day < days.To(); day = day.Plus(TimeSpan(1, 0, 0, 0)))
        Add(new DeletePlanItemsAtTimeCommand<Row, Other, TimeT>(schema, day, days.From()));
}

template class DeletePlanItemsAtRangeCommand<Resource, Task, Time>;
