/*
 * Trims two open pieces, one from each plan side, to the time they share, makes them partners and
 * refills the rest of both requirements with open pieces. Do makes the change between the before
 * and after states of two snapshots; Undo and Redo replay nothing, they restore one of those
 * states, set the dirty marks to match and announce the pair. Both need a Do that returned 1 and
 * otherwise leave the model alone.
 */
#include "commands/assignments/DropAssignmentCommand.h"

#include "commands/assignments/DropAssignmentEvents.h"
#include "core/plan/Assignment.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

template <class Row, class Other, class TimeT>
DropAssignmentCommand<Row, Other, TimeT>::DropAssignmentCommand(TargetT* target, DroppedT* dropped)
    : Command(PlanKeyOf(target->GetPlanInstance())), targetDirty_(*target->GetRequirement()),
      droppedDirty_(*dropped->GetRequirement()), target_(target), dropped_(dropped),
      targetSnapshot_(target->GetRequirement()), droppedSnapshot_(dropped->GetRequirement())
{
}

template <class Row, class Other, class TimeT> int DropAssignmentCommand<Row, Other, TimeT>::Do()
{
    // Pieces of 08:00-16:00 and 12:00-20:00 share 12:00-16:00. The test below is strict, so pieces
    // that merely touch, such as 08:00-12:00 and 12:00-16:00, are refused before any state is
    // saved or changed.
    const Range<TimeT> common = Range<TimeT>::Intersect(target_->GetRange(), dropped_->GetRange());
    // Pieces that share no time cannot be linked: an empty pair would hide both demands.
    if (!(common.From() < common.To())) return 0;
    targetSnapshot_.SaveBefore();
    droppedSnapshot_.SaveBefore();
    auto* targetLine = target_->GetRequirement();
    auto* droppedLine = dropped_->GetRequirement();
    // Read while both lines are still whole: the refill further down has to cover these full
    // periods, not just the shortened pieces.
    const Range<TimeT> targetPeriod = targetLine->GetPeriod();
    const Range<TimeT> droppedPeriod = droppedLine->GetPeriod();
    // A piece is taken out by its start, so both must leave their lines before SetRange changes
    // that start. The released pointers are the same objects that are stored again below.
    static_cast<void>(targetLine->RemoveSegment(target_->From()).release());
    static_cast<void>(droppedLine->RemoveSegment(dropped_->From()).release());
    target_->SetRange(common);
    dropped_->SetRange(common);
    target_->SetPartner(dropped_);
    dropped_->SetPartner(target_);
    static_cast<void>(targetLine->StoreSegment(target_).release());
    static_cast<void>(droppedLine->StoreSegment(dropped_).release());
    // The open pieces handed back stay with the snapshots, which own them while done.
    static_cast<void>(targetLine->RefillOpenAssignments(targetPeriod));
    static_cast<void>(droppedLine->RefillOpenAssignments(droppedPeriod));
    targetSnapshot_.SaveAfter();
    droppedSnapshot_.SaveAfter();
    targetDirty_.Mark();
    droppedDirty_.Mark();
    Announce();
    done_ = 1;
    return 1;
}

template <class Row, class Other, class TimeT> void DropAssignmentCommand<Row, Other, TimeT>::Undo()
{
    // done_ stays set after an Undo: it tells that Do took effect, not whether the link is in
    // place right now.
    if (!done_) return;
    targetSnapshot_.RestoreBefore();
    droppedSnapshot_.RestoreBefore();
    targetDirty_.Restore();
    droppedDirty_.Restore();
    Announce();
}

template <class Row, class Other, class TimeT> void DropAssignmentCommand<Row, Other, TimeT>::Redo()
{
    if (!done_) return;
    targetSnapshot_.RestoreAfter();
    droppedSnapshot_.RestoreAfter();
    targetDirty_.Mark();
    droppedDirty_.Mark();
    Announce();
}

template <class Row, class Other, class TimeT> void DropAssignmentCommand<Row, Other, TimeT>::Announce() const
{
    PublishDropAssignment(target_->GetRequirement()->GetPlanItem(),
                          dropped_->GetRequirement()->GetPlanItem());
}

template class DropAssignmentCommand<Task, Resource, Time>;
template class DropAssignmentCommand<Resource, Task, Time>;
template class DropAssignmentCommand<Task, Resource, TimeSpan>;
template class DropAssignmentCommand<Resource, Task, TimeSpan>;
