/*
 * Supplies the shifted period to PlanItemPeriodCommand, whose Do asks for it and handles refiling,
 * refusal and undo.
 */
#include "commands/plan-items/MovePlanItemCommand.h"

#include "commands/plan-items/MinuteOffsets.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

template <class Row, class Other, class TimeT>
MovePlanItemCommand<Row, Other, TimeT>::MovePlanItemCommand(ItemT* item, int minutes)
    : PlanItemPeriodCommand<Row, Other, TimeT>(item), minutes_(minutes), period_(item->GetPeriod())
{
}

template <class Row, class Other, class TimeT>
Range<TimeT> MovePlanItemCommand<Row, Other, TimeT>::NewPeriod() const
{
    // Both ends shift equally, so the length stays: with minutes_ at -30, 08:00-10:00 becomes
    // 07:30-09:30. Starting from period_ keeps repeated calls from adding up.
    return Range<TimeT>(ShiftedByMinutes(period_.From(), minutes_), ShiftedByMinutes(period_.To(), minutes_));
}

template class MovePlanItemCommand<Task, Resource, Time>;
template class MovePlanItemCommand<Resource, Task, Time>;
template class MovePlanItemCommand<Task, Resource, TimeSpan>;
template class MovePlanItemCommand<Resource, Task, TimeSpan>;
