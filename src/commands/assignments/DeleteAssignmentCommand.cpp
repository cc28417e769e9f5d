/*
 * Takes one piece out of its requirement, has the requirement refill the gap with open time and
 * announces the change. The snapshot is saved around those two steps, so Undo and Redo swap
 * recorded states instead of repeating the removal. The counterpart's requirement is not changed
 * here; a pair needs a second command for its other half.
 */
#include "commands/assignments/DeleteAssignmentCommand.h"

#include "commands/plan-items/PlanSideEvents.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

// The period is read while the piece is still in place: with pieces 8-10 and 10-12, removing the
// second first would leave only 8-10 to measure, and the refill would stop short of 12.
template <class Row, class Other, class TimeT>
DeleteAssignmentCommand<Row, Other, TimeT>::DeleteAssignmentCommand(AssignmentT* assignment)
    : Command(PlanKeyOf(assignment->GetPlanInstance())), assignment_(assignment),
      range_(assignment->GetRequirement()->GetPeriod()), snapshot_(assignment->GetRequirement()),
      dirty_(*assignment->GetRequirement())
{
}

template <class Row, class Other, class TimeT> void DeleteAssignmentCommand<Row, Other, TimeT>::PublishMove()
{
    PublishEvent(new
                 typename PlanSideEvents<Row, Other, TimeT>::Move(snapshot_.GetRequirement()->GetPlanItem()));
}

template <class Row, class Other, class TimeT> int DeleteAssignmentCommand<Row, Other, TimeT>::Do()
{
    auto* requirement = snapshot_.GetRequirement();
    snapshot_.SaveBefore();
    // The snapshot's saved state holds the freed piece and the open pieces the refill drops.
    static_cast<void>(requirement->RemoveSegment(assignment_->From()).release());
    static_cast<void>(requirement->RefillOpenAssignments(range_));
    // Has to come after the refill, so that the after state includes the new open pieces.
    snapshot_.SaveAfter();
    PublishMove();
    dirty_.Mark();
    done_ = 1;
    return 1;
}

template <class Row, class Other, class TimeT> void DeleteAssignmentCommand<Row, Other, TimeT>::Undo()
{
    snapshot_.RestoreBefore();
    done_ = 0;
    PublishMove();
    dirty_.Restore();
}

template <class Row, class Other, class TimeT> void DeleteAssignmentCommand<Row, Other, TimeT>::Redo()
{
    snapshot_.RestoreAfter();
    done_ = 1;
    PublishMove();
    dirty_.Mark();
}

template class DeleteAssignmentCommand<Task, Resource, Time>;
template class DeleteAssignmentCommand<Resource, Task, Time>;
template class DeleteAssignmentCommand<Task, Resource, TimeSpan>;
template class DeleteAssignmentCommand<Resource, Task, TimeSpan>;
