/*
 * Rebuilds one requirement around a shifted piece: the segments are released, the assigned ones
 * stored again and the gaps refilled with open pieces. Do saves the requirement's state before and
 * after, and Undo and Redo switch between the two. Each of them publishes a move event for the
 * plan item once pieces and dirty marks are settled.
 */
#include "commands/assignments/ResizeAssignmentExCommand.h"

#include "commands/plan-items/MinuteOffsets.h"
#include "commands/plan-items/PlanSideEvents.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

// snapshot_ is built from requirement_, so requirement_ has to stay declared before it.
template <class Row, class Other, class TimeT>
ResizeAssignmentExCommand<Row, Other, TimeT>::ResizeAssignmentExCommand(AssignmentT* assignment,
                                                                        int startMinutes, int endMinutes)
    : Command(PlanKeyOf(assignment->GetPlanInstance())), dirty_(*assignment), assignment_(assignment),
      requirement_(assignment->GetRequirement()), startOffset_(startMinutes), endOffset_(endMinutes),
      snapshot_(requirement_)
{
}

template <class Row, class Other, class TimeT>
void ResizeAssignmentExCommand<Row, Other, TimeT>::PublishMove()
{
    PublishEvent(new typename PlanSideEvents<Row, Other, TimeT>::Move(requirement_->GetPlanItem()));
}

template <class Row, class Other, class TimeT> int ResizeAssignmentExCommand<Row, Other, TimeT>::Do()
{
    snapshot_.SaveBefore();
    // Read before the segments are released, so that the refill covers the same period as before
    // the shift.
    const Range<TimeT> period = requirement_->GetPeriod();
    // The open pieces are not stored again: the snapshot's saved state holds them from now on.
    for (AssignmentT* piece : requirement_->ReleaseSegments()) {
        // Offsets of -30 and 60 turn 08:00-12:00 into 07:30-13:00; equal offsets move the piece
        // without changing its length. The range changes while the piece is detached, so it is
        // stored under its new start.
        if (piece == assignment_)
            piece->SetRange(Range<TimeT>(ShiftedByMinutes(piece->From(), startOffset_),
                                         ShiftedByMinutes(piece->To(), endOffset_)));
        if (piece->GetPartner()) static_cast<void>(requirement_->StoreSegment(piece).release());
    }
    // In a period of 08:00-16:00, a sole assigned piece moved from 08:00-12:00 to 09:00-13:00
    // leaves 08:00-09:00 and 13:00-16:00 to be covered by open pieces.
    static_cast<void>(requirement_->RefillOpenAssignments(period));
    snapshot_.SaveAfter();
    dirty_.Mark();
    PublishMove();
    return 1;
}

template <class Row, class Other, class TimeT> void ResizeAssignmentExCommand<Row, Other, TimeT>::Undo()
{
    snapshot_.RestoreBefore();
    dirty_.Restore();
    PublishMove();
}

template <class Row, class Other, class TimeT> void ResizeAssignmentExCommand<Row, Other, TimeT>::Redo()
{
    snapshot_.RestoreAfter();
    dirty_.Mark();
    PublishMove();
}

template class ResizeAssignmentExCommand<Task, Resource, Time>;
template class ResizeAssignmentExCommand<Resource, Task, Time>;
template class ResizeAssignmentExCommand<Task, Resource, TimeSpan>;
template class ResizeAssignmentExCommand<Resource, Task, TimeSpan>;
