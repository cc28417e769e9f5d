/*
 * Runs the drag of a bar from press to release in item coordinates, where one horizontal unit is a
 * minute. The constructor has the limits made, Begin captures the mouse and confines the cursor,
 * and MouseMove shifts current_ by the raw mouse travel. ComputeOffset works out the rounded
 * offset afresh from current_ and the graphic's own rectangle, so rounding errors do not add up
 * over many small moves. Release and cancel both remove the feedback through End, and only a
 * release goes on to Commit.
 */
#include "interaction/bars/MoveScenarioBase.h"

#include "app/settings/Options.h"
#include "core/time/WriteTimeSpanHHMM.h"
#include "graphics/pictures/RectangleGraphic.h"
#include "interaction/bars/CalculateLimits.h"
#include "interaction/gestures/ClippedFocusRect.h"
#include "interaction/gestures/RowFeedback.h"
#include "interaction/gestures/WriteMovedOffset.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/base/Rect.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/messages/Input.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"

#include <algorithm>
#include <sstream>

namespace
{
constexpr RECT InfoBox{0, 0, 140, 14};
} // namespace

MoveScenarioBase::MoveScenarioBase(IPlanView* view, ScenarioActivated* activation, RectangleGraphic* graphic)
    : Scenario(view, activation), graphic_(graphic), rowKey_(graphic->GetItemKey()),
      current_(graphic->GetRect())
{
    // The visitor receives limits_ by reference and fills it for the kinds of bar that can move;
    // if it stays null, Begin refuses the gesture.
    CalculateLimits calculate(limits_);
    graphic->Accept(&calculate);
}

MoveScenarioBase::~MoveScenarioBase()
{
    // Deleted in the middle of a gesture, it ends as a cancel.
    if (begun_ && !cancelled_) Cancel();
}

int MoveScenarioBase::SnapToSlice(int minutes, int slice)
{
    const int s = std::max(1, slice);
    // Adding two thirds of a slice before the integer division moves the threshold to one third:
    // at a slice of 15, 4 gives 14 / 15 = 0, while 5 gives 15 / 15 = 1 and so 15. Division
    // truncates towards zero, so negative minutes need their own mirrored line.
    if (minutes > 0) return (minutes + (2 * s) / 3) / s * s;
    if (minutes < 0) return (minutes - (2 * s) / 3) / s * s;
    return 0;
}

// A limit of 20 at a slice of 15 gives 15, and a limit of -20 gives -30, not -15, which would lie
// above the limit. A slice below 1 counts as 1, which also avoids a division by zero.
int MoveScenarioBase::SliceWithin(int limit, int slice)
{
    const int s = std::max(1, slice);
    // Rounded down, so that a negative limit (an item reaching past the period) is kept too.
    const int slices = limit >= 0 ? limit / s : -((-limit + s - 1) / s);
    return slices * s;
}

int MoveScenarioBase::ComputeOffset() const
{
    const int s = GetOptions().GetTimeSlice();
    const int maxRight = limits_->GetMaxForward();
    const int maxLeft = limits_->GetMaxBackward();
    // The outline moves unrounded, so d is the raw travel in minutes. With a limit of 20 and a
    // slice of 15, a travel of 20 snaps to 30 and is then brought back to 15.
    const int d = current_.left - graphic_->GetRect().left;
    const int v = SnapToSlice(d < 0 ? std::max(d, -maxLeft) : std::min(d, maxRight), s);
    // Rounding may take the offset past a limit that is no slice multiple: it stops at the last
    // slice within the limit, so that a committed move never passes it.
    const int latest = SliceWithin(maxRight, s);
    const int earliest = -SliceWithin(maxLeft, s);
    // A negative limit can leave no slice multiple between the two bounds. std::clamp requires its
    // lower bound not to exceed the upper one, so this case must leave first.
    if (earliest > latest) return 0;
    return std::clamp(v, earliest, latest);
}

std::string MoveScenarioBase::InfoText(int offset, int startMinute)
{
    // The remainder of a negative number is negative in C++, hence the added day: a start at
    // minute 60 moved by -120 gives -60, then 1380, shown as 23:00.
    const int clock = ((offset + startMinute) % 1440 + 1440) % 1440;
    std::ostringstream text;
    text << "Begin: ";
    WriteTimeSpanHHMM(text, TimeSpan(0, 0, clock, 0));
    text << "  Moved: ";
    WriteMovedOffset(text, offset);
    return text.str();
}

POINT MoveScenarioBase::ToItem(const MappedWindowDC& itemDC, int x, int y)
{
    return ClientToItem(GetView(), rowKey_, itemDC, x, y);
}

int MoveScenarioBase::Begin(UINT, int x, int y)
{
    if (!limits_) return 0;
    IPlanView* view = GetView();
    view->CaptureMouse();
    begun_ = 1;
    MappedWindowDC itemDC(view->CreateItemDCSetup(rowKey_), view->GetWindow());
    previous_ = ToItem(itemDC, x, y);
    clip_ = MakeClip(previous_, itemDC);
    info_.SetBox(InfoBox);
    info_.Begin();
    return 1;
}

std::unique_ptr<ClippedFocusRect> MoveScenarioBase::MakeClip(POINT point, const MappedWindowDC& itemDC)
{
    IPlanView* view = GetView();
    CWnd* window = view->GetWindow();
    const CDC& dc = itemDC.GetDC();
    RECT extent{};
    view->GetRowLineExtent(rowKey_, extent);
    ++extent.left;
    --extent.right;

    RECT focus = current_;
    // The focus rectangle spans all the room the bar can cover: its own extent widened by both
    // limits, then cut to the visible row line.
    focus.left -= limits_->GetMaxBackward();
    focus.right += limits_->GetMaxForward();
    dc.LPtoDP(&focus);
    focus.left = std::max(focus.left, extent.left);
    focus.right = std::min(focus.right, extent.right);
    view->RowToClientRect(rowKey_, focus);
    window->ClientToScreen(&focus);
    InflateRect(&focus, 0, 1);

    // The cursor may not push the bar's edges past the extent.
    POINT ends[2] = {{point.x - limits_->GetMaxBackward(), point.y},
                     {point.x + limits_->GetMaxForward(), point.y}};
    dc.LPtoDP(ends, 2);
    POINT at = point;
    dc.LPtoDP(&at);
    RECT bar = current_;
    dc.LPtoDP(&bar);
    RECT clip{ends[0].x, ends[0].y, ends[1].x, ends[0].y};
    // Keeps the grab point's distance to the bar's edges. With the bar at pixels 100 to 160, the
    // cursor at 120 and the extent from 10 to 500, the cursor may go from 30 to 460.
    clip.left = std::max(clip.left, at.x - bar.left + extent.left);
    clip.right = std::min(clip.right, extent.right - (bar.right - at.x));
    view->RowToClientRect(rowKey_, clip);
    window->ClientToScreen(&clip);
    // Both y values were taken from the same point, so the clip has no height until this adds one
    // pixel line.
    ++clip.bottom;
    return std::make_unique<ClippedFocusRect>(window, focus, clip);
}

void MoveScenarioBase::DrawOutline()
{
    XorOutline(GetView(), rowKey_, current_);
}

void MoveScenarioBase::MouseMove(UINT, int x, int y)
{
    if (cancelled_ || !begun_) return;
    // Once another window has the capture, the button release may never arrive here, so the
    // gesture ends now.
    if (ViewLostCapture(GetView())) {
        Cancel();
        return;
    }
    IPlanView* view = GetView();
    MappedWindowDC itemDC(view->CreateItemDCSetup(rowKey_), view->GetWindow());
    const POINT point = ToItem(itemDC, x, y);
    {
        // The outline is XORed, so drawing it again at the old place erases it. That must happen
        // before current_ shifts; drawn_ skips the erase on the first move.
        if (drawn_) DrawOutline();
        drawn_ = 1;
        OffsetRect(&current_, point.x - previous_.x, 0);
        DrawOutline();
    }
    const int offset = ComputeOffset();
    info_.SetText(InfoText(offset, limits_->GetStartMinute()));
    POINT corner{current_.left, current_.top};
    itemDC.GetDC().LPtoDP(&corner);
    view->RowToClient(rowKey_, corner);
    info_.MoveTo(view->GetWindow(), POINT{x + 24, corner.y - 14});
    limits_->Preview(offset);
    previous_ = point;
}

void MoveScenarioBase::End()
{
    IPlanView* view = GetView();
    if (drawn_) {
        DrawOutline();
        drawn_ = 0;
    }
    info_.End();
    limits_->Reset();
    clip_.reset();
    // When the capture is already lost there is nothing of the view's own to release.
    if (!ViewLostCapture(GetView())) view->ReleaseMouse();
}

void MoveScenarioBase::ButtonUp(UINT, int, int)
{
    if (cancelled_ || !begun_) return;
    if (ViewLostCapture(GetView())) {
        Cancel();
        return;
    }
    End();
    // End leaves current_ as it was, so the offset can still be computed after the feedback is
    // gone.
    const int offset = ComputeOffset();
    if (offset != 0) Commit(offset);
}

void MoveScenarioBase::Cancel()
{
    if (cancelled_) return;
    cancelled_ = 1;
    if (begun_) End();
}
