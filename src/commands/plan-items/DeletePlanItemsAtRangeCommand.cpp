/*
 * Splits a range of days into one delete command per day, all built before any of them runs.
 */
#include "commands/plan-items/DeletePlanItemsAtRangeCommand.h"

#include "commands/plan-items/DeletePlanItemsAtTimeCommand.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/time/TimeSpan.h"

template <class Row, class Other, class TimeT>
DeletePlanItemsAtRangeCommand<Row, Other, TimeT>::DeletePlanItemsAtRangeCommand(SchemaT* schema,
                                                                                const Range<TimeT>& days)
    : CompositeCommand(PlanKeyOf(schema->GetPlanInstance()))
{
    // The end is exclusive: day 1 to day 4 gives children for days 1, 2 and 3. Each also gets the
    // first day, to tell which items an earlier child has.
    for (TimeT day = days.From(); day < days.To(); day = day.Plus(TimeSpan(1, 0, 0, 0)))
        Add(new DeletePlanItemsAtTimeCommand<Row, Other, TimeT>(schema, day, days.From()));
}

template class DeletePlanItemsAtRangeCommand<Resource, Task, Time>;
