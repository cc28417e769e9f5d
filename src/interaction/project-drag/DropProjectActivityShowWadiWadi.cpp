/*
 * Draws the frame of one dragged activity and keeps the proposed days in the payload in step with
 * it. The constructor lets the visitor choose an initializer; the first Over runs its Init,
 * computes the frame and draws it, and later calls shift it with the mouse and snap its sides to
 * days. Drawing inverts pixels, so frame_ must match what is on screen whenever it is taken off.
 */
#include "interaction/project-drag/DropProjectActivityShowWadiWadi.h"

#include "commands/plan-items/FreeRefusedPlanItemsCommand.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/ActivityWalk.h"
#include "core/time/CalendarDays.h"
#include "graphics/gestures/DragDrawingWnd.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/pictures/RowMinutes.h"
#include "interaction/project-drag/DropProjectActivityBehaviouralDifferencies.h"
#include "interaction/project-drag/DropProjectActivityShowWadiWadiInitializer.h"
#include "interaction/project-drag/ItemIndexOf.h"
#include "platform/mfc/CClientDC.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/base/Rect.h"
#include "platform/win/messages/Input.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"

#include <optional>

namespace
{
constexpr SIZE kFrame{3, 3};
// As the old frame's thickness this makes the old frame empty, so DrawDragRect inverts just the
// new one: one call draws it, the next takes it off.
constexpr SIZE kToggle{0, 0};
constexpr int kHalfDay = 720;

bool ShiftHeld()
{
    // The high bit tells that the key is down now; the low bit is masked out.
    return (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
}

} // namespace

DropProjectActivityShowWadiWadi::DropProjectActivityShowWadiWadi(IPlanView* view,
                                                                 DragingProjectActivity<Time>* payload)
    : view_(view), payload_(payload), window_(std::make_unique<DragDrawingWnd>(view))
{
    DropProjectActivityBehaviouralDifferencies differencies(this);
    payload->activity->Accept(differencies);
    rowKey_ = ItemIndexOfRow(view->GetPicture(), payload->activity);
}

DropProjectActivityShowWadiWadi::~DropProjectActivityShowWadiWadi()
{
    // Goes first because an ordinary initializer's destructor passes the items it could not put
    // back to KeepRefused. The test below would otherwise see an empty refused_.
    initializer_.reset();
    window_.reset();
    if (!refused_.IsEmpty() && view_)
        view_->PostCommand(new FreeRefusedPlanItemsCommand<Time>(PlanKeyOf(payload_->activity->GetPlanInstance()),
                                                                 std::move(refused_)));
}

void DropProjectActivityShowWadiWadi::SetInitializer(DropProjectActivityShowWadiWadiInitializer* initializer)
{
    initializer_.reset(initializer);
}

CWnd* DropProjectActivityShowWadiWadi::FeedbackWindow()
{
    return window_.get();
}

int DropProjectActivityShowWadiWadi::Over(CWnd*, int x, int y)
{
    const POINT point{x, y};
    if (!drawn_) {
        // After leaving and entering again the frame goes on from where it was.
        if (placed_) {
            MoveFrameTo(point);
        } else {
            // Init comes before ComputeFrame, which reads the band it sets; the day counts it sets
            // are needed by the first snap.
            if (initializer_) initializer_->Init();
            ComputeFrame();
        }
        placed_ = 1;
        // With last_ equal to the point, the MoveFrameTo below shifts the frame by nothing
        // vertically and just snaps its sides.
        last_ = point;
        Toggle();
    }
    drawn_ = 1;
    const RECT old = frame_;
    MoveFrameTo(point);
    if (!EqualRect(&old, &frame_)) {
        CClientDC dc(window_.get());
        dc.DrawDragRect(&frame_, kFrame, &old, kFrame);
    }
    last_ = point;
    return 1;
}

void DropProjectActivityShowWadiWadi::Leave(CWnd*)
{
    // placed_ stays set, so the next Over goes on with this frame instead of running Init again.
    if (drawn_) Toggle();
    drawn_ = 0;
}

void DropProjectActivityShowWadiWadi::Release()
{
    initializer_.reset();
}

// The view scrolls under a still frame: it is taken off before and put back after.
void DropProjectActivityShowWadiWadi::BeforeScroll()
{
    if (drawn_) Toggle();
}

void DropProjectActivityShowWadiWadi::AfterScroll()
{
    if (drawn_) Toggle();
}

void DropProjectActivityShowWadiWadi::Toggle()
{
    CClientDC dc(window_.get());
    dc.DrawDragRect(&frame_, kFrame, &frame_, kToggle);
}

void DropProjectActivityShowWadiWadi::ComputeFrame()
{
    RECT rect{RowMinutes(payload_->range.From()), top_, RowMinutes(payload_->range.To()), bottom_};
    view_->RowRectToPlan(rowKey_, rect);
    MappedWindowDC dc(view_->CreateLocalGridDCSetup(), view_->GetWindow());
    dc->LPtoDP(&rect);
    frame_ = rect;
}

void DropProjectActivityShowWadiWadi::MoveFrameTo(POINT point)
{
    // Only the vertical part of this shift lasts: left and right are overwritten below from the
    // snapped range, just as the top and bottom of days are never taken over.
    OffsetRect(&frame_, point.x - last_.x, point.y - last_.y);
    SnapRangeTo(point);
    RECT days{RowMinutes(payload_->range.From()), 40, RowMinutes(payload_->range.To()), 75};
    MappedWindowDC dc(view_->CreateLocalGridDCSetup(), view_->GetWindow());
    dc->LPtoDP(&days);
    frame_.left = days.left;
    frame_.right = days.right;
}

void DropProjectActivityShowWadiWadi::SnapRangeTo(POINT point)
{
    {
        // The point is a copy, so the caller's stays in device pixels for last_.
        MappedWindowDC dc(view_->CreateLocalGridDCSetup(), view_->GetWindow());
        dc->DPtoLP(&point);
    }
    // The midnight nearest the cursor; noon itself still belongs to its own day.
    Day<Time> grabbed(Time::FromMinutes(point.x));
    // A cursor at 13:00 is 780 minutes past midnight, more than 720, and grabs the next day; at
    // 12:00 the difference is exactly 720 and the day stays.
    if (point.x - RowMinutes(grabbed) > kHalfDay) grabbed = MoveDays(grabbed, 1);
    // Read anew at each move, so pressing or letting go of SHIFT counts from the next Over.
    payload_->ignoreWeekends = ShiftHeld() ? 1 : 0;
    const std::optional<Range<Day<Time>>> range =
        PlanWalkOf(*payload_->activity, payload_->ignoreWeekends).Around(grabbed, daysBefore_, daysFrom_);
    // Without room in the plan for all of its days the range stays and the rows refuse the drop.
    payload_->placeable = range ? 1 : 0;
    if (range) payload_->range = *range;
}
