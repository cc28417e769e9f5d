/*
 * Builds a requirement line over the item's period, appends it to the item and links its piece
 * with the dropped one over their common time. The new line needs no snapshot, because Undo and
 * Redo move it whole between the item's list and owned_, while the dropped line goes back and
 * forth through its snapshot. Exactly one of the list and owned_ holds the line at a time.
 */
#include "commands/assignments/DropAssignmentExCommand.h"

#include "commands/assignments/DropAssignmentEvents.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

// line_ copies the pointer held by owned_, so owned_ has to stay declared before it. line_ keeps
// pointing at the line after the item's list has taken it over.
template <class Row, class Other, class TimeT>
DropAssignmentExCommand<Row, Other, TimeT>::DropAssignmentExCommand(ItemT* item, DroppedT* dropped)
    : Command(PlanKeyOf(item->GetPlanInstance())), itemDirty_(*item),
      droppedDirty_(*dropped->GetRequirement()), item_(item),
      owned_(std::make_unique<LineT>(item, item->GetPeriod(), nullptr, 0)), line_(owned_.get()),
      dropped_(dropped), droppedSnapshot_(dropped->GetRequirement())
{
}

template <class Row, class Other, class TimeT> int DropAssignmentExCommand<Row, Other, TimeT>::Do()
{
    // Relies on a fresh line already holding a piece: begin() is used without a check. The range
    // of that piece is kept as the extent to refill later.
    auto* piece = line_->GetAssignments().begin()->second.get();
    const Range<TimeT> whole = piece->GetRange();
    const Range<TimeT> common = Range<TimeT>::Intersect(whole, dropped_->GetRange());
    // A piece outside the item's period would make an empty or inverted line.
    if (!(common.From() < common.To())) return 0;
    droppedSnapshot_.SaveBefore();
    item_->GetRequirements().Append(owned_.release());
    auto* droppedLine = dropped_->GetRequirement();
    const Range<TimeT> droppedPeriod = droppedLine->GetPeriod();
    // Both pieces are looked up by their old start, so they come out before SetRange and go back
    // in under the new one.
    static_cast<void>(line_->RemoveSegment(piece->From()).release());
    static_cast<void>(droppedLine->RemoveSegment(dropped_->From()).release());
    piece->SetRange(common);
    dropped_->SetRange(common);
    piece->SetPartner(dropped_);
    dropped_->SetPartner(piece);
    static_cast<void>(line_->StoreSegment(piece).release());
    static_cast<void>(droppedLine->StoreSegment(dropped_).release());
    // The new line held only the piece just linked: nothing open comes back from it.
    for (auto* open : line_->RefillOpenAssignments(whole))
        delete open;
    // Unlike the new line, this one has a snapshot that keeps its replaced open pieces for Undo,
    // so what comes back here must not be deleted.
    static_cast<void>(droppedLine->RefillOpenAssignments(droppedPeriod));
    droppedSnapshot_.SaveAfter();
    itemDirty_.Mark();
    droppedDirty_.Mark();
    Announce();
    done_ = 1;
    effect_ = 1;
    return done_;
}

template <class Row, class Other, class TimeT> void DropAssignmentExCommand<Row, Other, TimeT>::Undo()
{
    // effect_ remembers that Do once succeeded, done_ whether the link is in place now. A second
    // Undo in a row therefore does nothing, and Redo tests the opposite value.
    if (!effect_ || !done_) return;
    // The line leaves the list with its linked piece still inside, so Redo can append the same
    // object and pointers to it stay valid.
    owned_ = item_->GetRequirements().Remove(line_);
    droppedSnapshot_.RestoreBefore();
    Announce();
    itemDirty_.Restore();
    droppedDirty_.Restore();
    done_ = 0;
}

template <class Row, class Other, class TimeT> void DropAssignmentExCommand<Row, Other, TimeT>::Redo()
{
    if (!effect_ || done_) return;
    item_->GetRequirements().Append(owned_.release());
    droppedSnapshot_.RestoreAfter();
    Announce();
    itemDirty_.Mark();
    droppedDirty_.Mark();
    done_ = 1;
}

template <class Row, class Other, class TimeT>
void DropAssignmentExCommand<Row, Other, TimeT>::Announce() const
{
    // Goes through item_ and not through the new line, which has already left the item's list when
    // Undo announces.
    PublishDropAssignment(item_, dropped_->GetRequirement()->GetPlanItem());
}

template class DropAssignmentExCommand<Task, Resource, Time>;
