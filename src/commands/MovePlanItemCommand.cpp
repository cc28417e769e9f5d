/*
 * Expresses a move by minutes as a new period: the period the item has at construction is shifted
 * and given to the base command, whose Do, Undo and Redo carry out the move.
 */
#include "commands/MovePlanItemCommand.h"

#include "commands/MinuteOffsets.h"
#include "core/PlanItem.h"
#include "core/Resource.h"
#include "core/Task.h"

namespace
{
template <class TimeT> Range<TimeT> Shifted(const Range<TimeT>& period, int minutes)
{
    // Both ends get the same shift, so the length stays: 08:00 to 10:00 moved by 90 becomes 09:30
    // to 11:30.
    return Range<TimeT>(ShiftedByMinutes(period.From(), minutes), ShiftedByMinutes(period.To(), minutes));
}
} // namespace

template <class Row, class Other, class TimeT>
MovePlanItemCommand<Row, Other, TimeT>::MovePlanItemCommand(ItemT* item, int minutes)
    : ResizePlanItemSimpleCommand<Row, Other, TimeT>(item, Shifted(item->GetPeriod(), minutes)),
      minutes_(minutes)
{
}

template class MovePlanItemCommand<Task, Resource, Time>;
template class MovePlanItemCommand<Resource, Task, Time>;
template class MovePlanItemCommand<Task, Resource, TimeSpan>;
template class MovePlanItemCommand<Resource, Task, TimeSpan>;
