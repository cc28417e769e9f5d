/*
 * Places one activity of the dragged project, draws its frame and turns its final place into plan
 * commands. A pass marks the activity visited, places it and goes on through its links to the
 * activities at their other ends, so that one call moves the connected project. The visited marks
 * of activities and links end the recursion in a cycle, and the owning set has to clear them
 * before each pass. The command passes read the row and range that the last placement left behind.
 */
#include "interaction/project-drag/DraggingProjectActivity.h"

#include "commands/activities/CreateProjectActivityAbeCommand.h"
#include "commands/activities/CreateProjectActivityCommand.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activity-dates/CreateDropProjectActivityCommand.h"
#include "commands/activity-dates/CreateResizeProjectActivityCommand.h"
#include "commands/composite/CommandHooks.h"
#include "commands/composite/CompositeCommand.h"
#include "commands/projects/CreateConstraintCommand.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "core/time/WholeDaysOf.h"
#include "core/time/WorkingDayWalk.h"
#include "graphics/gestures/DragDrawingWnd.h"
#include "graphics/selection/DragFrame.h"
#include "interaction/project-drag/DragCanvasRow.h"
#include "interaction/project-drag/DragProjectCanvas.h"
#include "interaction/project-drag/DraggingProjectActivityLink.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/base/Rect.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace
{
constexpr SIZE kFrame{3, 3};
constexpr SIZE kNone{0, 0};
} // namespace

DraggingProjectActivity::DraggingProjectActivity(DragProjectCanvas* canvas, IPlanView* view,
                                                 ProjectActivity<TimeSpan>* templateActivity)
    : TemporaryProjectActivity(*templateActivity),
      drawingWnd_(view ? std::make_unique<DragDrawingWnd>(view) : nullptr), canvas_(canvas),
      templateActivity_(templateActivity),
      isAbe_(dynamic_cast<ProjectActivityAbe<TimeSpan>*>(templateActivity) ? 1 : 0)
{
}

DraggingProjectActivity::~DraggingProjectActivity()
{
    // The row's occupants hold a plain pointer to this activity, which must not outlast it.
    LeaveOccupants();
}

void DraggingProjectActivity::ReadShiftKey()
{
    ignoreWeekends_ = fixedShift_ >= 0 ? fixedShift_ : IsKeyDown(VK_SHIFT) ? 1 : 0;
}

void DraggingProjectActivity::StartAt(POINT point)
{
    visited_ = 1;
    ReadShiftKey();
    canvas_->PlaceAtPoint(this, point, 1);
    lastPoint_ = point;
    // Old and new rectangle are the same, but the last size of 0 x 0 makes DrawFrame toggle the
    // frame on instead of moving it.
    DrawFrame(frame_, kFrame, frame_, kNone);
    DrawLinked();
}

int DraggingProjectActivity::MoveTo(POINT point)
{
    visited_ = 1;
    ReadShiftKey();
    // Kept before placing, because the XOR frame can only be erased at the rectangle where it was
    // drawn.
    const RECT old = frame_;
    // The flag is 1 only when the cursor has moved right since the last point; a move straight up
    // or down gives 0.
    const int placed = canvas_->PlaceAtPoint(this, point, lastPoint_.x < point.x ? 1 : 0);
    lastPoint_ = point;
    DrawFrame(frame_, kFrame, old, kFrame);
    // Run apart from the return expression, so that the linked activities follow and are redrawn
    // even when this one does not fit.
    const int linked = AllLinkedAccept();
    return linked && placed;
}

void DraggingProjectActivity::DrawFrame(const RECT& rect, SIZE size, const RECT& lastRect, SIZE lastSize)
{
    // An unmoved frame is left alone, which avoids flicker. A first drawing passes 3 x 3 against 0
    // x 0 and so gets past this test although both rectangles are equal.
    if (size.cx == lastSize.cx && size.cy == lastSize.cy && EqualRect(&rect, &lastRect)) return;
    drawn_ = 1;
    if (!drawingWnd_) return;
    DragFrame frame(drawingWnd_.get());
    // Toggling an XOR frame twice at the same rectangle removes it; Hide and ToggleFrames rely on
    // this.
    if (lastSize.cx == 0 && lastSize.cy == 0)
        frame.Toggle(rect);
    else
        frame.Move(lastRect, rect);
}

void DraggingProjectActivity::DrawLinked()
{
    ForLinks([this](DraggingProjectActivityLink* link) { link->DrawPass(this); });
}

int DraggingProjectActivity::AllLinkedAccept()
{
    // Does not stop at the first refusal: TestPass also places and redraws the activities behind
    // the link, and those have to move in any case.
    int all = 1;
    ForLinks([&all, this](DraggingProjectActivityLink* link) {
        if (!link->TestPass(this)) all = 0;
    });
    return all;
}

void DraggingProjectActivity::Hide()
{
    if (visited_) return;
    visited_ = 1;
    // The second toggle erases the frame. An activity that was never drawn has nothing to erase,
    // but the pass still goes on through its links.
    if (drawn_) DrawFrame(frame_, kFrame, frame_, kNone);
    ForLinks([this](DraggingProjectActivityLink* link) { link->HidePass(this); });
}

void DraggingProjectActivity::ToggleFrames()
{
    if (visited_) return;
    visited_ = 1;
    DrawFrame(frame_, kFrame, frame_, kNone);
    ForLinks([this](DraggingProjectActivityLink* link) { link->TogglePass(this); });
}

int DraggingProjectActivity::PlaceWithNewStart(POINT point, const Day<Time>& start)
{
    return PlaceOnRowAt(point,
                        [&start, this](DragCanvasRow& row) { return row.PlaceWithStart(this, start); });
}

int DraggingProjectActivity::PlaceWithNewEnd(POINT point, const Day<Time>& end)
{
    return PlaceOnRowAt(point, [&end, this](DragCanvasRow& row) { return row.PlaceWithEnd(this, end); });
}

int DraggingProjectActivity::PlaceOnRowAt(POINT point, const std::function<int(DragCanvasRow&)>& place)
{
    visited_ = 1;
    ReadShiftKey();
    // Counts as complete until PlaceStartingAt or PlaceEndingAt, if the placement uses them, finds
    // the period too short.
    complete_ = 1;
    const RECT old = frame_;
    row_ = canvas_->RowAt(point);
    // With no row under the point the frame stays where it was and the links are not followed.
    if (!row_) return 0;
    // An Abe is accepted although the row refuses it, provided all its working days were found.
    // The placement stands first in the expression so that it runs for an Abe too.
    const int placed = place(*row_) || (isAbe_ && complete_);
    DrawFrame(frame_, kFrame, old, kFrame);
    const int linked = AllLinkedAccept();
    return linked && placed;
}

void DraggingProjectActivity::StartWithRange(POINT point, const Days& range)
{
    visited_ = 1;
    ReadShiftKey();
    SetRange(range);
    complete_ = 1;
    row_ = canvas_->RowAt(point);
    if (row_) row_->PlaceAsIs(this);
    DrawFrame(frame_, kFrame, frame_, kNone);
    // Draws instead of testing, because this is the first placement of a resize and no linked
    // frame has an old place to move from.
    DrawLinked();
}

void DraggingProjectActivity::PlaceStartingAt(const Day<Time>& day, const Days& period)
{
    // The period's To is the day after its last one, so the latest possible start is To - 1. In a
    // period from 10 to 20, a wanted start of 25 becomes 19 and one of 5 becomes 10.
    const Day<Time> last = MoveDays(period.To(), -1);
    const Day<Time> v = std::max(period.From(), std::min(day, last));
    const std::optional<Days> days =
        WorkingDayWalk<Day<Time>>(period, ignoreWeekends_).Forward(v, GetLength());
    SetRange(Days(v, days ? days->To() : period.To()));
    complete_ = days ? 1 : 0;
}

void DraggingProjectActivity::PlaceEndingAt(const Day<Time>& day, const Days& period)
{
    // The end day is itself not part of the range, so it must be at least From + 1 to leave one
    // day, and it may equal To. In a period from 10 to 20, a wanted end of 8 becomes 11 and one of
    // 25 becomes 20.
    const Day<Time> first = MoveDays(period.From(), 1);
    const Day<Time> v = std::min(period.To(), std::max(day, first));
    const std::optional<Days> days =
        WorkingDayWalk<Day<Time>>(period, ignoreWeekends_).Backward(v, GetLength());
    SetRange(Days(days ? days->From() : period.From(), v));
    complete_ = days ? 1 : 0;
}

// Works depth first: this activity's own command is added, then those of a neighbour, and only
// then the constraint between the two, so that both ends come before it in the composite. An
// activity without a row answers null, and the caller then leaves out the constraint to it.
ProjectActivity<Time>* DraggingProjectActivity::MakeCreateCommands(CompositeCommand& composite,
                                                                   Project<Time>* project)
{
    if (!row_) return nullptr;
    // When a cycle leads back here, the activity is not made again; the one from the first visit
    // is answered.
    if (!visited_) {
        std::unique_ptr<CreateProjectActivityCommand> laidOut;
        if (shown_ && complete_ && row_->Fits(GetRange()))
            laidOut = std::make_unique<CreateProjectActivityCommand>(
                row_->GetRow(), project, *templateActivity_, GetRange(), ignoreWeekends_);
        // A template Abe, or bars none of whose requirements the activity has, would make an
        // activity without bars: on no row, never shown nor stored. It stands as an Abe instead.
        if (laidOut && laidOut->GetItemCount() > 0) {
            // Entered under its first day, so that the row counts these days as taken when the
            // activities still to come are tested.
            row_->OccupantsRef()[From().AsTime()] = this;
            inRow_ = 1;
            // Read before release() empties the pointer.
            created_ = laidOut->GetActivity();
            composite.Add(laidOut.release());
        } else {
            auto* command =
                new CreateProjectActivityAbeCommand(row_->GetRow(), project, *templateActivity_, GetRange());
            // The Abe is not entered in the row's occupants, so it takes no days from the
            // activities that follow.
            created_ = command->GetAbe();
            composite.Add(command);
        }
    }
    visited_ = 1;
    for (auto* link : predecessors_) {
        // Marked before the recursion, so that the neighbour does not come back over this link and
        // the constraint is added once.
        if (link->VisitedRef()) continue;
        link->VisitedRef() = 1;
        ProjectActivity<Time>* before = link->GetPredecessor()->MakeCreateCommands(composite, project);
        if (before && created_)
            composite.Add(new CreateConstraintCommand<Time>(
                before, created_, link->GetConstraint()->GetEarliest(), link->GetConstraint()->GetLatest()));
    }
    for (auto* link : successors_) {
        if (link->VisitedRef()) continue;
        link->VisitedRef() = 1;
        ProjectActivity<Time>* after = link->GetSuccessor()->MakeCreateCommands(composite, project);
        // This activity is the predecessor here, so the two ends change places compared with the
        // loop above.
        if (after && created_)
            composite.Add(new CreateConstraintCommand<Time>(
                created_, after, link->GetConstraint()->GetEarliest(), link->GetConstraint()->GetLatest()));
    }
    return created_;
}

void DraggingProjectActivity::MakeDropCommands(Commands& commands, ProjectActivityCopyMap& lookup)
{
    if (!row_) return;
    if (!visited_) {
        visited_ = 1;
        // Cleared before the early returns, because LandsOn reads it after the pass: an activity
        // that gets no command must not count as landing anywhere.
        laysBars_ = 0;
        auto found = lookup.find(templateActivity_);
        if (found == lookup.end() || !found->second) return;
        ProjectActivity<Time>* activity = found->second;
        if (activity->GetDayRange() == GetRange() && activity->GetRow() == row_->GetRow()) return;
        CreateDropProjectActivityCommand<Time, EmptyCommandAspect> factory(activity, row_->GetRow(), From(),
                                                                           GetRange(), ignoreWeekends_);
        laysBars_ = factory.LaysBars();
        // Each command is stored with its maker, since the landing order is found by comparing
        // activities, not commands.
        if (Command* command = factory.GetResult()) commands.emplace_back(this, command);
    }
    MoveLinked(commands, lookup);
}

void DraggingProjectActivity::MakeResizeCommands(Commands& commands, ProjectActivityCopyMap& lookup)
{
    if (!row_) return;
    if (!visited_) {
        visited_ = 1;
        laysBars_ = 0;
        auto found = lookup.find(templateActivity_);
        if (found == lookup.end() || !found->second) return;
        ProjectActivity<Time>* activity = found->second;
        // Only the days are compared, not the row as in a drop, because a resize command is given
        // no new row.
        if (activity->GetDayRange() == GetRange()) return;
        // Off the row's free days, or onto days of an activity it does not push, it is an Abe.
        const int inside = WholeDaysOf(row_->GetRow()->FreeRangeAt(From().AsTime())).Encloses(GetRange()) &&
                                   row_->Fits(GetRange())
                               ? 1
                               : 0;
        CreateResizeProjectActivityCommand<Time, EmptyCommandAspect> factory(activity, GetRange(), inside,
                                                                             ignoreWeekends_);
        laysBars_ = factory.LaysBars();
        if (Command* command = factory.GetResult()) commands.emplace_back(this, command);
    }
    MoveLinked(commands, lookup);
}

void DraggingProjectActivity::MoveLinked(Commands& commands, ProjectActivityCopyMap& lookup)
{
    ForLinks([&](DraggingProjectActivityLink* link) {
        if (link->VisitedRef()) return;
        link->VisitedRef() = 1;
        // The neighbours get drop commands even when the pass began as a resize: they are pushed,
        // not resized.
        link->Other(this)->MakeDropCommands(commands, lookup);
    });
}

// Compares new days with present ones, so it is only meaningful once the command pass has set
// laysBars_. An activity going to days 10 to 15 lands on one that now holds days 12 to 17 of the
// same row.
bool DraggingProjectActivity::LandsOn(const DraggingProjectActivity& other,
                                      const ProjectActivityCopyMap& lookup) const
{
    auto mine = lookup.find(templateActivity_);
    auto theirs = lookup.find(other.templateActivity_);
    // Only a command that lays bars lands: a plain activity's, and an Abe's whose drop makes it an
    // activity again; one that becomes or stays an Abe takes no day of a row.
    if (!laysBars_ || !row_ || mine == lookup.end() || theirs == lookup.end() || !theirs->second) return false;
    const ProjectActivity<Time>* present = theirs->second;
    // An Abe holds no bar: nothing lands on its days.
    if (dynamic_cast<const ProjectActivityAbe<Time>*>(present)) return false;
    return present->GetRow() == row_->GetRow() && GetRange().Overlaps(present->GetDayRange());
}

void DraggingProjectActivity::StandFor(const Days& days, DragCanvasRow* row)
{
    // Set even when the row is null, so callers have to test the row separately.
    hasPresent_ = 1;
    present_ = days;
    presentRow_ = row;
}

void DraggingProjectActivity::LeaveOccupants()
{
    // Leaves inRow_ as it is; a caller that goes on using the activity clears it afterwards, or
    // the next call would remove it again.
    if (row_ && inRow_) row_->Remove(this);
}

void DraggingProjectActivity::LeaveRow()
{
    // Comes first because it needs the row pointer that is dropped next. Clearing visited_ as well
    // makes this the reset of an activity between placement passes.
    LeaveOccupants();
    row_ = nullptr;
    inRow_ = 0;
    visited_ = 0;
}
