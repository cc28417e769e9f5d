/*
 * Applies the start and end offsets of an edge drag to a plan item's period and posts a command
 * that carries the resulting period, not the offsets.
 */
#include "interaction/bars/ResizePlanItemScenario.h"

#include "app/settings/Options.h"
#include "commands/plan-items/MinuteOffsets.h"
#include "commands/plan-items/ResizePlanItemExCommand.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "views/planview/IPlanView.h"

template <class Row, class Other, class TimeT>
void ResizePlanItemScenario<Row, Other, TimeT>::Commit(int startOffset, int endOffset)
{
    const Range<TimeT> period = item_->GetPeriod();
    const Range<TimeT> resized(ShiftedByMinutes(period.From(), startOffset),
                               ShiftedByMinutes(period.To(), endOffset));
    // Nothing has been changed up to here, so returning needs no undoing. With a slice of 30,
    // 08:00 to 10:00 and an end offset of -100 leave 20 minutes and are dropped.
    if (SpanBetween(resized.To(), resized.From()).GetMinutes() < GetOptions().GetTimeSlice()) return;
    GetView()->PostCommand(new ResizePlanItemExCommand<Row, Other, TimeT>(item_, resized));
}

template class ResizePlanItemScenario<Task, Resource, Time>;
template class ResizePlanItemScenario<Resource, Task, Time>;
template class ResizePlanItemScenario<Task, Resource, TimeSpan>;
template class ResizePlanItemScenario<Resource, Task, TimeSpan>;
