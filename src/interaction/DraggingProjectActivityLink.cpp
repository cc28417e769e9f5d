/*
 * Joins two dragged activities by a relative constraint and carries each pass over the network
 * from one end to the other. A pass marks the link first, and drawing and testing also mark the
 * activity they reach, so cycles end. The marks stay set afterwards and must be cleared before the
 * next pass. Window turns the constraint's distances into the days where one end may lie, given
 * the other.
 */
#include "interaction/DraggingProjectActivityLink.h"

#include "commands/MovingProjectDays.h"
#include "core/RelativeConstraint.h"
#include "interaction/DragProjectCanvas.h"
#include "interaction/DraggingProjectActivity.h"

#include <algorithm>

namespace
{
constexpr SIZE kFrame{3, 3};
constexpr SIZE kNone{0, 0};

// Back from an activity's first day by a distance in working days, to where the predecessor
// may end; a negative distance goes forward.
Day<Time> EndBefore(Day<Time> d, int distance)
{
    if (distance >= 0) {
        moving_days::SnapTo(d, -1, 0);
        for (int i = 0; i < distance; ++i) {
            d = MoveDays(d, -1);
            moving_days::SnapFrom(d, -1, 0);
        }
    } else {
        moving_days::SnapFrom(d, 1, 0);
        for (int i = 0; i < -distance; ++i) {
            d = MoveDays(d, 1);
            moving_days::SnapFrom(d, 1, 0);
        }
    }
    return d;
}

// On from an activity's end day by a distance in working days, to where the successor may
// start; a negative distance goes back.
Day<Time> StartAfter(Day<Time> d, int distance)
{
    if (distance < 0) {
        moving_days::SnapTo(d, -1, 0);
        for (int i = 0; i < -distance; ++i) {
            d = MoveDays(d, -1);
            moving_days::SnapFrom(d, -1, 0);
        }
    } else {
        moving_days::SnapFrom(d, 1, 0);
        for (int i = 0; i < distance; ++i) {
            d = MoveDays(d, 1);
            moving_days::SnapFrom(d, 1, 0);
        }
    }
    return d;
}
} // namespace

DraggingProjectActivityLink::DraggingProjectActivityLink(DraggingProjectActivitySet* set,
                                                         DraggingProjectActivity* predecessor,
                                                         DraggingProjectActivity* successor,
                                                         RelativeConstraint<TimeSpan>* constraint)
    : set_(set), predecessor_(predecessor), successor_(successor), constraint_(constraint)
{
    // Both ends keep this address, so the link must not move or die while they use it.
    predecessor_->SuccessorsRef().push_back(this);
    successor_->PredecessorsRef().push_back(this);
}

DraggingProjectActivity* DraggingProjectActivityLink::Other(const DraggingProjectActivity* end) const
{
    return end == predecessor_ ? successor_ : predecessor_;
}

void DraggingProjectActivityLink::DrawPass(DraggingProjectActivity* from)
{
    if (visited_) return;
    visited_ = 1;
    DraggingProjectActivity* other = Other(from);
    // Another path already placed this activity; placing it again could undo that.
    if (other->VisitedRef()) return;
    other->VisitedRef() = 1;
    other->ReadShiftKey();
    other->GetCanvas()->PlaceLinked(other, this);
    if (other->ShownRef()) other->DrawFrame(other->GetFrame(), kFrame, other->GetFrame(), kNone);
    other->DrawLinked();
}

int DraggingProjectActivityLink::TestPass(DraggingProjectActivity* from)
{
    // An already tested link answers 1, so a cycle does not veto the placement.
    if (visited_) return 1;
    visited_ = 1;
    DraggingProjectActivity* other = Other(from);
    if (other->VisitedRef()) return 1;
    other->VisitedRef() = 1;
    other->ReadShiftKey();
    // Copied before PlaceLinked, which may change the frame, so that drawing gets both the new and
    // the old one.
    const RECT old = other->GetFrame();
    const int placed = other->GetCanvas()->PlaceLinked(other, this);
    if (other->ShownRef()) other->DrawFrame(other->GetFrame(), kFrame, old, kFrame);
    // Called before the results are joined, so the activities further on get their turn even when
    // this one found no place.
    const int linked = other->AllLinkedAccept();
    return linked && placed;
}

void DraggingProjectActivityLink::HidePass(DraggingProjectActivity* from)
{
    // Only the link is marked here, not the activity behind it.
    if (visited_) return;
    visited_ = 1;
    Other(from)->Hide();
}

void DraggingProjectActivityLink::TogglePass(DraggingProjectActivity* from)
{
    if (visited_) return;
    visited_ = 1;
    Other(from)->ToggleFrames();
}

DraggingProjectActivityLink::Days
DraggingProjectActivityLink::Window(const DraggingProjectActivity* placed) const
{
    const int earliest = constraint_->GetEarliest();
    const int latest = constraint_->GetLatest();
    Day<Time> p;
    Day<Time> q;
    // With distances 1 to 3, a predecessor may end from three to one steps before the successor's
    // start, and a successor may start one to three steps after the predecessor's end.
    if (placed == predecessor_) {
        p = EndBefore(successor_->From(), earliest);
        q = EndBefore(successor_->From(), latest);
    } else {
        p = StartAfter(predecessor_->To(), latest);
        q = StartAfter(predecessor_->To(), earliest);
    }
    // Counting back turns the order round, and the constraint's own bounds may be swapped; the
    // range needs the smaller day first.
    return Days(std::min(p, q), std::max(p, q));
}
