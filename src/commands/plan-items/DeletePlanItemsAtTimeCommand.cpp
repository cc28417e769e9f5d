/*
 * Collects the items that touch one day and deletes them through a DeletePlanItemCommand each. The
 * search happens only in the constructor, so Do, Undo and Redo work on that fixed list and don't
 * look at the schema again.
 */
#include "commands/plan-items/DeletePlanItemsAtTimeCommand.h"

#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/time/Range.h"
#include "core/time/TimeSpan.h"
#include "platform/win/base/WaitCursor.h"

// With the day as its own first day, no item is left out for touching an earlier one.
template <class Row, class Other, class TimeT>
DeletePlanItemsAtTimeCommand<Row, Other, TimeT>::DeletePlanItemsAtTimeCommand(SchemaT* schema,
                                                                              const TimeT& day)
    : DeletePlanItemsAtTimeCommand(schema, day, day)
{
}

template <class Row, class Other, class TimeT>
DeletePlanItemsAtTimeCommand<Row, Other, TimeT>::DeletePlanItemsAtTimeCommand(SchemaT* schema,
                                                                              const TimeT& day,
                                                                              const TimeT& from)
    : Command(PlanKeyOf(schema->GetPlanInstance()))
{
    const Range<TimeT> range(day, day.Plus(TimeSpan(1, 0, 0, 0)));
    // Deleting waits until Do, so the rows don't change while they are walked.
    for (auto* row : *schema)
        for (const auto& entry : *row) {
            auto* item = entry.second.get();
            const Range<TimeT> period = item->GetPeriod();
            // An item that also touches an earlier day of the range starts before this day.
            const bool touchedBefore = day != from && period.From() < day;
            // In a range from day 1, an item from 22:00 on day 1 to 06:00 on day 2 goes to day 1's
            // child; day 2 skips it. One that began before day 1 is still taken by day 1.
            if (period.Intersects(range) && !touchedBefore)
                children_.push_back(std::make_unique<DeletePlanItemCommand<Row, Other, TimeT>>(item, 0));
        }
}

template <class Row, class Other, class TimeT> int DeletePlanItemsAtTimeCommand<Row, Other, TimeT>::Do()
{
    CWaitCursor wait;
    for (auto& child : children_)
        child->Do();
    return 1;
}

template <class Row, class Other, class TimeT> void DeletePlanItemsAtTimeCommand<Row, Other, TimeT>::Undo()
{
    CWaitCursor wait;
    // In reverse, so each child finds the rows as its own Do left them.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        (*it)->Undo();
}

template <class Row, class Other, class TimeT> void DeletePlanItemsAtTimeCommand<Row, Other, TimeT>::Redo()
{
    CWaitCursor wait;
    for (auto& child : children_)
        child->Redo();
}

template class DeletePlanItemsAtTimeCommand<Resource, Task, Time>;
