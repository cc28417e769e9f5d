/*
 * Drags a project activity day by day and posts the result as one composite command. Begin builds
 * the moving set, captures the mouse and confines the cursor to the days the set can reach;
 * MouseMove then turns cursor positions into days and lets the set place its activities and
 * frames. The set's answer is kept in allowed_, which steers the cursor shape and decides at the
 * release whether Commit runs, unless CTRL forces it. Release, cancel and destruction all undo the
 * feedback through End, guarded by running_ so that it happens once per drag.
 */
#include "interaction/bars/MoveProjectActivityScenario.h"

#include "commands/activity-dates/MoveProjectActivityCommandPolicy.h"
#include "commands/composite/CommandHooks.h"
#include "commands/projects/ProjectCompositeCommand.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/CalendarDays.h"
#include "graphics/Graphic.h"
#include "graphics/pictures/RowMinutes.h"
#include "graphics/selection/DragFrame.h"
#include "graphics/selection/SelectionHandler.h"
#include "interaction/gestures/DayFromMinutes.h"
#include "interaction/gestures/DayUnderCursor.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/base/Rect.h"
#include "platform/win/messages/Input.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{
constexpr int kScrollMargin = 8;

int ShiftHeld()
{
    // The high bit tells that the key is down at this moment; the mask drops the low bit, which
    // does not mean that.
    return (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
}

template <class D> int MinutesOf(const D& day)
{
    return RowMinutes(day);
}
} // namespace

template <class TimeT>
MoveProjectActivityScenario<TimeT>::MoveProjectActivityScenario(IPlanView* view,
                                                                ScenarioActivated* activation,
                                                                Graphic* graphic,
                                                                ProjectActivity<TimeT>* activity)
    : Scenario(view, activation), tab_(this), control_(this), activity_(activity),
      rowKey_(graphic->GetItemKey())
{
}

template <class TimeT> MoveProjectActivityScenario<TimeT>::~MoveProjectActivityScenario()
{
    // Deleted in the middle of the drag, it ends as a cancel.
    if (running_) End();
}

template <class TimeT> Day<TimeT> MoveProjectActivityScenario<TimeT>::DayUnder(int x, int y)
{
    IPlanView* view = GetView();
    return DayUnderCursor<TimeT>(*view, rowKey_, POINT{x, y}, view->GetWindow2());
}

template <class TimeT> void MoveProjectActivityScenario<TimeT>::ConfineCursor(int x, int y)
{
    IPlanView* view = GetView();
    int back = 0;
    int forward = 0;
    set_->Reach(back, forward);
    RECT area{};
    view->GetCellAreaRect(area);
    const Day<TimeT> under = DayUnder(x, y);
    MappedWindowDC gridDC(view->CreateGridDCSetup(), view->GetWindow2());
    POINT ends[2] = {{area.left, y}, {area.right, y}};
    gridDC->DPtoLP(ends, 2);
    // The grid's logical x axis counts minutes, so the reachable days can be compared with the
    // cell area's edges once those are converted from pixels. The narrower bound wins on either
    // side, and the band then goes back to pixels for the clip.
    const int first = MinutesOf(MoveDays(under, -back));
    const int end = MinutesOf(MoveDays(under, forward));
    POINT band[2] = {{std::max<int>(ends[0].x, first), ends[0].y},
                     {std::min<int>(ends[1].x, end), ends[1].y}};
    gridDC->LPtoDP(band, 2);
    RECT clip{band[0].x + 1, y, band[1].x - 1, y + 1};
    // Never narrower than the pixel under the cursor, so the cursor is not thrown off its day.
    clip.left = std::min<LONG>(clip.left, x);
    clip.right = std::max<LONG>(clip.right, x + 1);
    view->GetWindow()->ClientToScreen(&clip);
    ClipCursor(&clip);
}

template <class TimeT> int MoveProjectActivityScenario<TimeT>::Begin(UINT, int x, int y)
{
    IPlanView* view = GetView();
    ClearSelection();
    // TAB is read here once and fixes whether links are followed for the whole drag; the TAB
    // handlers are empty, so pressing or releasing it later changes nothing.
    set_ = std::make_unique<MovingProjectActivitySet<TimeT>>(activity_, tab_.IsDown() ? 0 : 1);
    view->CaptureMouse();
    view->StartAutoScroll();
    running_ = 1;
    pressDay_ = currentDay_ = lastDay_ = DayUnder(x, y);
    // The old clip has to be saved before ConfineCursor replaces it, because End restores it.
    // ConfineCursor in turn needs set_ to exist, as it asks it for the reach.
    GetClipCursor(&savedClip_);
    ConfineCursor(x, y);
    set_->StartMoving(view, pressDay_, rowKey_);
    info_.SetBox(RECT{0, 0, 24, 14});
    info_.Begin();
    return 1;
}

template <class TimeT> void MoveProjectActivityScenario<TimeT>::MouseMove(UINT, int x, int y)
{
    if (cancelled_ || !running_) return;
    IPlanView* view = GetView();
    currentDay_ = DayUnder(x, y);
    if (currentDay_ == lastDay_) return;
    // Over a non-working day the frames wait on the last working day.
    if (ShiftHeld() || IsWorkDay(currentDay_)) {
        allowed_ = set_->MoveTo(view, currentDay_);
        // lastDay_ is the day the frames were last placed for, not the last day seen. Over a
        // non-working day it stays behind, so further mouse moves there get past the test above,
        // and pressing SHIFT takes effect with the next one.
        lastDay_ = currentDay_;
    }
    view->SetCursorById(allowed_ ? kMoveCursor : kBlockedCursor);
    // The box shows calendar days without a sign: from a Friday to the following Monday it reads
    // 3, and so it does from the Monday back to the Friday.
    info_.SetText(std::to_string(std::abs(CalendarDaysFromTo(pressDay_, currentDay_))));
    info_.MoveTo(view->GetWindow(), POINT{x, set_->PivotFrame().top - 14});
}

template <class TimeT> void MoveProjectActivityScenario<TimeT>::End()
{
    // Cleared first, so that a scroll callback arriving during the clean-up no longer toggles
    // frames that StopMoving is erasing.
    running_ = 0;
    IPlanView* view = GetView();
    info_.End();
    set_->StopMoving(view);
    ClipCursor(&savedClip_);
    view->StopAutoScroll();
    view->ReleaseMouse();
}

template <class TimeT> void MoveProjectActivityScenario<TimeT>::ButtonUp(UINT, int, int)
{
    if (cancelled_ || !running_) return;
    // The feedback goes before the commit, so Commit works on a set whose graph has already been
    // put back by StopMoving.
    End();
    if (allowed_ || Forced()) Commit();
}

template <class TimeT> void MoveProjectActivityScenario<TimeT>::Cancel()
{
    if (cancelled_) return;
    cancelled_ = 1;
    if (running_) End();
}

template <class TimeT> int MoveProjectActivityScenario<TimeT>::GetCursorId()
{
    return allowed_ || Forced() ? 0 : kRefusedCursorId;
}

template <class TimeT> int MoveProjectActivityScenario<TimeT>::Forced()
{
    // Before Begin there is no set yet and CTRL alone decides; afterwards an incomplete set cannot
    // be forced.
    return control_.IsDown() && (!set_ || set_->IsComplete());
}

template <class TimeT> void MoveProjectActivityScenario<TimeT>::Commit()
{
    auto* composite = new ProjectCompositeCommand<TimeT>(activity_->GetProject());
    // The policy lives on the stack and is needed only while MakeCommands runs, whereas the
    // composite is handed on to the view.
    MoveProjectActivityCommandPolicy<TimeT, EmptyCommandAspect> policy;
    set_->MakeCommands(*composite, policy);
    GetView()->PostCommand(composite);
}

template <class TimeT> int MoveProjectActivityScenario<TimeT>::CursorX() const
{
    return CursorInClient(GetView()->GetWindow()).x;
}

template <class TimeT> int MoveProjectActivityScenario<TimeT>::ShouldScrollLeft()
{
    RECT area{};
    GetView()->GetCellAreaRect(area);
    // With the area starting at pixel 100 and a margin of 8, scrolling starts at 107 and not yet
    // at 108. The margin lies inside the area because the clip keeps the cursor from going far
    // beyond it.
    return CursorX() < area.left + kScrollMargin;
}

template <class TimeT> int MoveProjectActivityScenario<TimeT>::ShouldScrollRight()
{
    RECT area{};
    GetView()->GetCellAreaRect(area);
    return CursorX() > area.right - kScrollMargin;
}

template <class TimeT> void MoveProjectActivityScenario<TimeT>::BeforeScroll()
{
    // Drawing a frame twice removes it, so this call takes the frames off before the pixels shift
    // and the same call in AfterScroll puts them back. The two must stay paired.
    if (running_) set_->RedrawFrames(GetView());
}

template <class TimeT> void MoveProjectActivityScenario<TimeT>::AfterScroll()
{
    if (running_) set_->RedrawFrames(GetView());
}

template <class TimeT> void MoveProjectActivityScenario<TimeT>::OnControlKeyDown()
{
    // Updates the cursor at once, without waiting for a mouse move, since CTRL can make a refused
    // drop possible.
    GetView()->SetCursorById(!set_ || set_->IsComplete() ? kMoveCursor : kBlockedCursor);
}

template <class TimeT> void MoveProjectActivityScenario<TimeT>::OnControlKeyUp()
{
    // Without CTRL the last placement alone counts again.
    GetView()->SetCursorById(allowed_ ? kMoveCursor : kBlockedCursor);
}

// The member definitions are in this source file and the header declares these instances extern,
// so a further time type needs a line in both places.
template class MoveProjectActivityScenario<Time>;
template class MoveProjectActivityScenario<TimeSpan>;
