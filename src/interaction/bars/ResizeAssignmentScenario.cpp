/*
 * Turns the start and end offsets of an edge drag into one command posted to the view, which
 * receives the offsets themselves rather than the new times.
 */
#include "interaction/bars/ResizeAssignmentScenario.h"

#include "app/settings/Options.h"
#include "commands/assignments/ResizeAssignmentCommand.h"
#include "commands/plan-items/MinuteOffsets.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "views/planview/IPlanView.h"

template <class Row, class Other, class TimeT>
void ResizeAssignmentScenario<Row, Other, TimeT>::Commit(int startOffset, int endOffset)
{
    const TimeT from = ShiftedByMinutes(assignment_->From(), startOffset);
    const TimeT to = ShiftedByMinutes(assignment_->To(), endOffset);
    // Exactly one slice still passes. With a slice of 15, a piece from 08:00 to 09:00 and offsets
    // 50 and 0 leave 10 minutes, so nothing is posted.
    if (SpanBetween(to, from).GetMinutes() < GetOptions().GetTimeSlice()) return;
    GetView()->PostCommand(
        new ResizeAssignmentCommand<Row, Other, TimeT>(assignment_, startOffset, endOffset));
}

template class ResizeAssignmentScenario<Task, Resource, Time>;
template class ResizeAssignmentScenario<Resource, Task, Time>;
template class ResizeAssignmentScenario<Task, Resource, TimeSpan>;
template class ResizeAssignmentScenario<Resource, Task, TimeSpan>;
