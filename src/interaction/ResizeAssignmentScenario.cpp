/*
 * Turns the final edge offsets of an assignment resize into a command posted to the view.
 */
#include "interaction/ResizeAssignmentScenario.h"

#include "app/settings/Options.h"
#include "commands/MinuteOffsets.h"
#include "commands/ResizeAssignmentCommand.h"
#include "core/Resource.h"
#include "core/Task.h"
#include "views/IPlanView.h"

template <class Row, class Other, class TimeT>
void ResizeAssignmentScenario<Row, Other, TimeT>::Commit(int startOffset, int endOffset)
{
    const TimeT from = ShiftedByMinutes(assignment_->From(), startOffset);
    const TimeT to = ShiftedByMinutes(assignment_->To(), endOffset);
    // Offsets that would leave less than one time slice post nothing. With a slice of 15, an
    // assignment 8:00-9:00 and an end offset of -50 would last 10 minutes and is dropped; -45
    // leaves exactly 15 and goes through.
    if (SpanBetween(to, from).GetMinutes() < GetOptions().GetTimeSlice()) return;
    GetView()->PostCommand(
        new ResizeAssignmentCommand<Row, Other, TimeT>(assignment_, startOffset, endOffset));
}

template class ResizeAssignmentScenario<Task, Resource, Time>;
template class ResizeAssignmentScenario<Resource, Task, Time>;
template class ResizeAssignmentScenario<Task, Resource, TimeSpan>;
template class ResizeAssignmentScenario<Resource, Task, TimeSpan>;
