/*
 * Carries a pass from one dragged activity over a constraint to the activity at its other end.
 * Drawing and testing place that end through its canvas and let it go on through its own links,
 * while hiding and toggling only pass the call on. Window turns the constraint's limits into the
 * days open to the end being placed.
 */
#include "interaction/project-drag/DraggingProjectActivityLink.h"

#include "core/projects/RelativeConstraint.h"
#include "core/time/ActivityWalk.h"
#include "core/time/WorkingDayWalk.h"
#include "interaction/project-drag/DragCanvasRow.h"
#include "interaction/project-drag/DragProjectCanvas.h"
#include "interaction/project-drag/DraggingProjectActivity.h"

#include <algorithm>

namespace
{
constexpr SIZE kFrame{3, 3};
constexpr SIZE kNone{0, 0};
} // namespace

DraggingProjectActivityLink::DraggingProjectActivityLink(DraggingProjectActivitySet* set,
                                                         DraggingProjectActivity* predecessor,
                                                         DraggingProjectActivity* successor,
                                                         RelativeConstraint<TimeSpan>* constraint)
    : set_(set), predecessor_(predecessor), successor_(successor), constraint_(constraint)
{
    // Both ends keep a plain pointer to this link, which is why it cannot be copied.
    predecessor_->SuccessorsRef().push_back(this);
    successor_->PredecessorsRef().push_back(this);
}

DraggingProjectActivity* DraggingProjectActivityLink::Other(const DraggingProjectActivity* end) const
{
    // Expects one of the two ends; any other activity would get the predecessor.
    return end == predecessor_ ? successor_ : predecessor_;
}

void DraggingProjectActivityLink::DrawPass(DraggingProjectActivity* from)
{
    if (visited_) return;
    visited_ = 1;
    DraggingProjectActivity* other = Other(from);
    // Another path through the links may have placed this activity already; its first placement
    // stands.
    if (other->VisitedRef()) return;
    other->VisitedRef() = 1;
    other->ReadShiftKey();
    other->GetCanvas()->PlaceLinked(other, this);
    if (other->ShownRef()) other->DrawFrame(other->GetFrame(), kFrame, other->GetFrame(), kNone);
    other->DrawLinked();
}

int DraggingProjectActivityLink::TestPass(DraggingProjectActivity* from)
{
    // Answers 1 because a refusal behind this link is reported by the call that crossed it first.
    if (visited_) return 1;
    visited_ = 1;
    DraggingProjectActivity* other = Other(from);
    if (other->VisitedRef()) return 1;
    other->VisitedRef() = 1;
    other->ReadShiftKey();
    const RECT old = other->GetFrame();
    const int placed = other->GetCanvas()->PlaceLinked(other, this);
    // An activity that is not shown is still placed and its links followed; only its frame is left
    // out.
    if (other->ShownRef()) other->DrawFrame(other->GetFrame(), kFrame, old, kFrame);
    const int linked = other->AllLinkedAccept();
    return linked && placed;
}

void DraggingProjectActivityLink::HidePass(DraggingProjectActivity* from)
{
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
    // Counted over the days of the row the other end lies on.
    const DragCanvasRow* home = Other(placed)->GetRow();
    // Without a row the days are counted over the whole calendar. The 0 stands where the layout
    // passes ignoreWeekends_, so SHIFT does not change the gap between two activities.
    const WorkingDayWalk<Day<Time>> walk(home ? home->GetPeriod() : CalendarDays<Time>(), 0);
    Day<Time> p;
    Day<Time> q;
    if (placed == predecessor_) {
        p = walk.EndBefore(successor_->From(), earliest);
        q = walk.EndBefore(successor_->From(), latest);
    } else {
        p = walk.StartAfter(predecessor_->To(), latest);
        q = walk.StartAfter(predecessor_->To(), earliest);
    }
    // With the larger gap in latest, p is the later day in both branches; sorting keeps From at or
    // before To whichever limit is larger.
    return Days(std::min(p, q), std::max(p, q));
}
