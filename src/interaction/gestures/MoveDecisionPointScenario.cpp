/*
 * Runs the drag of a decision-point marker along its row. Begin saves the cursor's clip, confines
 * the cursor to the allowed days and opens the info box; MouseMove turns the cursor into a day,
 * which ButtonUp reads to post a merge or a move command to the view. The flags begun_, ended_ and
 * cancelled_ decide which calls still act. EndFeedback closes the box and restores the clip saved
 * in Begin, so Begin must have run before it. While the scenario exists, it also answers a
 * scroller's questions about scrolling left or right.
 */
#include "interaction/gestures/MoveDecisionPointScenario.h"

#include "core/projects/DecisionPoint.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/CalendarDays.h"
#include "graphics/decision-points/DecisionPointGraphic.h"
#include "graphics/decision-points/MergeDecisionPointCommand.h"
#include "graphics/decision-points/MoveDecisionPointCommand.h"
#include "graphics/gestures/ResizeDrawingWnd.h"
#include "graphics/pictures/RowMinutes.h"
#include "graphics/selection/DragFrame.h"
#include "graphics/selection/SelectionHandler.h"
#include "interaction/InteractionCursors.h"
#include "interaction/bars/WorkingDayEdgeLimits.h"
#include "interaction/gestures/DayFromMinutes.h"
#include "interaction/gestures/DayUnderCursor.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/base/Rect.h"
#include "platform/win/messages/Input.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/Window.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{
// Scales whole days to the horizontal logical units of the grid, where one day is 1440 wide.
constexpr int MinutesPerDay = 1440;
// Lets the cursor reach into the activity's last allowed day.
constexpr int LastDayReach = 120;
// Pixels by which the info box is placed above the cursor point.
constexpr int BoxAboveCursor = 14;
// Pixels inside each edge of the cell area at which the cursor already asks for scrolling.
constexpr int ScrollMargin = 8;

} // namespace

// Row key and decision point are copied out of the marker here; the marker itself is not kept.
template <class TimeT>
MoveDecisionPointScenario<TimeT>::MoveDecisionPointScenario(IPlanView* view, ScenarioActivated* activation,
                                                            DecisionPointGraphic<TimeT>* marker)
    : Scenario(view, activation), itemKey_(marker->GetItemKey()), point_(marker->GetDecisionPoint())
{
    // ConfineCursor reads this window's area, so it has to exist before Begin.
    drawing_ = std::make_unique<ResizeDrawingWnd>(view);
    dragCursor_ = LoadInteractionCursor(CursorId);
}

template <class TimeT> MoveDecisionPointScenario<TimeT>::~MoveDecisionPointScenario()
{
    // A finished ButtonUp has set ended_, so the feedback is not ended a second time after a
    // normal release.
    drawing_.reset();
    // Deleted in the middle of the drag, it leaves the cursor as it found it.
    if (begun_ && !ended_) EndFeedback();
}

template <class TimeT> int MoveDecisionPointScenario<TimeT>::Begin(UINT, int, int y)
{
    ClearSelection();
    // All three days start equal: a release without a change of day then counts as no move, and
    // the box gets no text until another day is reached.
    initial_ = shown_ = current_ = point_->DecisionPeriod().From();
    // Must come before ConfineCursor, which replaces the clip that EndFeedback later restores.
    GetClipCursor(&savedClip_);
    ConfineCursor(y);
    info_.SetBox(RECT{0, 0, 50, 14});
    info_.Begin();
    begun_ = 1;
    return 1;
}

// Builds the clip in three spaces: the cell area in client pixels, narrowed by days in grid units,
// then back to pixels and finally to screen coordinates. The y passed in is a client coordinate.
template <class TimeT> void MoveDecisionPointScenario<TimeT>::ConfineCursor(int y)
{
    ProjectActivity<TimeT>* activity = point_->GetActivity();
    int earlier = 0;
    int later = 0;
    WorkingDayEdgeLimits<TimeT>(activity, 1).StartEdgeLimits(earlier, later, 0);
    const auto days = activity->GetDayRange();
    // The window may not begin after the activity's last day: with 5 calendar days between From
    // and To, later is at most 4.
    later = std::min(later, CalendarDaysFromTo(days.From(), days.To()) - 1);
    const int start = RowMinutes(days.From());

    IPlanView* view = GetView();
    CWnd* window = view->GetWindow();
    RECT clip{};
    view->GetCellAreaRect(clip);
    {
        MappedWindowDC gridDC(view->CreateGridDCSetup(), window);
        gridDC->DPtoLP(&clip);
        // The day limits only ever narrow the visible cell area. With earlier 2 and later 5 the
        // bounds are start - 2880 and start + 7200 + 120.
        clip.left = std::max(clip.left, static_cast<LONG>(start - earlier * MinutesPerDay));
        clip.right = std::min(clip.right, static_cast<LONG>(start + later * MinutesPerDay + LastDayReach));
        gridDC->LPtoDP(&clip);
    }
    // Sideways only, along the line the drag started on.
    clip.top = y;
    // The bottom edge lies outside a clip rectangle, so a height of one pixel pins the cursor to
    // y.
    clip.bottom = y + 1;
    const RECT& area = drawing_->GetArea();
    // Stays one pixel inside the drawing window's area on both sides.
    clip.left = std::max(clip.left, area.left) + 1;
    clip.right = std::min(clip.right, area.right) - 1;
    // If the allowed days lie outside the visible part, the edges can cross; left 300 and right
    // 250 become 300 and 301, which still leaves one pixel for the cursor.
    if (clip.right < clip.left + 1) clip.right = clip.left + 1;
    // ClipCursor expects screen coordinates, while everything up to here is in client coordinates.
    window->ClientToScreen(&clip);
    ClipCursor(&clip);
}

template <class TimeT> Day<TimeT> MoveDecisionPointScenario<TimeT>::DayAtPoint(int x, int y)
{
    IPlanView* view = GetView();
    // Relative to the marker's own row, wherever the cursor is.
    return DayUnderCursor<TimeT>(*view, itemKey_, POINT{x, y}, view->GetWindow());
}

template <class TimeT>
int MoveDecisionPointScenario<TimeT>::DaysFromActivityStart(const Day<TimeT>& day) const
{
    // The distance has no sign: two days before the activity start and two days after it both give
    // 2.
    return std::abs(CalendarDaysFromTo(point_->GetActivity()->GetDayRange().From(), day));
}

template <class TimeT> void MoveDecisionPointScenario<TimeT>::MouseMove(UINT, int x, int y)
{
    if (cancelled_ || !begun_ || ended_) return;
    current_ = DayAtPoint(x, y);
    // Moves within one day leave the cursor shape, the text and the place of the box as they are.
    if (current_ == shown_) return;
    shown_ = current_;
    SetCursor(dragCursor_);
    info_.SetText(std::to_string(DaysFromActivityStart(current_)));
    info_.MoveTo(GetView()->GetWindow(), POINT{x, y - BoxAboveCursor});
}

template <class TimeT> void MoveDecisionPointScenario<TimeT>::EndFeedback()
{
    info_.End();
    ClipCursor(&savedClip_);
}

template <class TimeT> void MoveDecisionPointScenario<TimeT>::ButtonUp(UINT, int, int)
{
    if (cancelled_ || !begun_ || ended_) return;
    // Set before the feedback ends, so that later moves, another release and the destructor find
    // the drag finished.
    ended_ = 1;
    EndFeedback();
    // The result is the day of the last MouseMove; the release coordinates are not read.
    if (current_ == initial_) return;
    // The first point that begins on the new day takes part in the merge. The dragged point does
    // not match itself, because its own period still begins on initial_, which was ruled out
    // above.
    for (DecisionPoint<TimeT>* other : point_->GetActivity()->DecisionPointsRef()) {
        if (other->DecisionPeriod().From() != current_) continue;
        GetView()->PostCommand(new MergeDecisionPointCommand<TimeT>(other, point_));
        return;
    }
    GetView()->PostCommand(
        new MoveDecisionPointCommand<TimeT>(point_, CalendarDaysFromTo(current_, initial_)));
}

template <class TimeT> void MoveDecisionPointScenario<TimeT>::Cancel()
{
    if (cancelled_) return;
    cancelled_ = 1;
    if (begun_ && !ended_) EndFeedback();
}

template <class TimeT> RECT MoveDecisionPointScenario<TimeT>::ShrunkCellArea()
{
    RECT area{};
    GetView()->GetCellAreaRect(area);
    // Negative amounts shrink the rectangle: a cell area from 100 to 500 becomes 108 to 492.
    InflateRect(&area, -ScrollMargin, -ScrollMargin);
    return area;
}

template <class TimeT> int MoveDecisionPointScenario<TimeT>::ShouldScrollLeft()
{
    // The comparison is strict: with a shrunk left edge of 108, x = 107 asks for scrolling and x =
    // 108 does not.
    return CursorInClient(GetView()->GetWindow()).x < ShrunkCellArea().left ? 1 : 0;
}

template <class TimeT> int MoveDecisionPointScenario<TimeT>::ShouldScrollRight()
{
    return ShrunkCellArea().right < CursorInClient(GetView()->GetWindow()).x ? 1 : 0;
}

template <class TimeT>
MoveDecisionPointScenario<TimeT>* NewMoveDecisionPointScenario(IPlanView* view, ScenarioActivated* activation,
                                                               DecisionPointGraphic<TimeT>* marker)
{
    return new MoveDecisionPointScenario<TimeT>(view, activation, marker);
}

template class MoveDecisionPointScenario<Time>;
template class MoveDecisionPointScenario<TimeSpan>;
template MoveDecisionPointScenario<Time>* NewMoveDecisionPointScenario(IPlanView*, ScenarioActivated*,
                                                                       DecisionPointGraphic<Time>*);
template MoveDecisionPointScenario<TimeSpan>* NewMoveDecisionPointScenario(IPlanView*, ScenarioActivated*,
                                                                           DecisionPointGraphic<TimeSpan>*);
