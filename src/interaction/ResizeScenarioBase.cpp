/*
 * Runs the drag of one bar edge from press to release. Prepare must come first, since it makes the
 * limits without which Begin refuses to start. MouseMove turns the pointer into an unrounded
 * offset, moves a line drawn with XOR, updates the info box and previews the offset; ButtonUp
 * erases the line and passes the rounded offset to Commit. Item logical units count as minutes
 * throughout, so limits and offsets are added directly to the bar's coordinates.
 */
#include "interaction/ResizeScenarioBase.h"

#include "app/settings/Options.h"
#include "dragdrop/InfoDragCursor.h"
#include "graphics/RectangleGraphic.h"
#include "interaction/CalculateResizeLimits.h"
#include "interaction/ClippedFocusRect.h"
#include "interaction/MoveScenarioBase.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/GdiConstants.h"
#include "platform/win/Rect.h"
#include "views/DCSetup.h"
#include "views/IPlanView.h"
#include "views/MappedWindowDC.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

ResizeScenarioBase::ResizeScenarioBase(IPlanView* view, ScenarioActivated* activation,
                                       RectangleGraphic* graphic, int x, int y)
    : Scenario(view, activation), graphic_(graphic), rowKey_(graphic->GetItemKey()),
      rect_(graphic->GetRect()), edge_(graphic->EdgeZoneAt(POINT{x, y}))
{
}

ResizeScenarioBase::~ResizeScenarioBase()
{
    focus_.reset();
    limits_.reset();
}

void ResizeScenarioBase::SetupLimits(std::unique_ptr<LimitsImp>& limits, int edge)
{
    // The graphic receives the calculator as a visitor. If limits is still null afterwards,
    // Prepare returns early and no gesture begins.
    CalculateResizeLimits calculate(limits, edge);
    graphic_->Accept(&calculate);
}

int ResizeScenarioBase::Forward() const
{
    if (!limits_) return 0;
    const int forward = limits_->GetMaxForward();
    if (edge_ != kStartEdge) return forward;
    // Moving the start later shortens the bar, so one time slice must remain: 60 minutes with a
    // slice of 15 allow at most 45. A bar shorter than the slice gives 0 instead of a negative
    // reach.
    return std::max(0, std::min(forward, limits_->GetDuration() - GetOptions().GetTimeSlice()));
}

int ResizeScenarioBase::Backward() const
{
    if (!limits_) return 0;
    const int backward = limits_->GetMaxBackward();
    if (edge_ == kStartEdge) return backward;
    // The mirror case: moving the end earlier is what shortens the bar.
    return std::max(0, std::min(backward, limits_->GetDuration() - GetOptions().GetTimeSlice()));
}

POINT ResizeScenarioBase::ToItem(const MappedWindowDC& itemDC, int x, int y)
{
    POINT origin{0, 0};
    // The point is made relative to the row before the item DC maps it, so that the result has the
    // same units as rect_.
    GetView()->RowToClient(rowKey_, origin);
    POINT point{x - origin.x, y - origin.y};
    itemDC.GetDC().DPtoLP(&point);
    return point;
}

void ResizeScenarioBase::Prepare(int x, int y)
{
    // The limits use another numbering than the edge zones: zone 3 becomes 1, every other zone 0.
    SetupLimits(limits_, edge_ == kStartEdge ? 1 : 0);
    if (!limits_) return;
    IPlanView* view = GetView();
    CWnd* window = view->GetWindow();
    MappedWindowDC itemDC(view->CreateItemDCSetup(rowKey_), window);
    const CDC& dc = itemDC.GetDC();
    press_ = ToItem(itemDC, x, y);
    const int at = edge_ == kStartEdge ? rect_.left : rect_.right;

    RECT extent{};
    view->GetRowLineExtent(rowKey_, extent);
    // The frame covers the reach of the edge, not the bar: an edge at 600 with 60 back and 120
    // forward gives 540 to 720, still in logical units.
    RECT focus{at - Backward(), rect_.top, at + Forward(), rect_.bottom};
    dc.LPtoDP(&focus);
    // The cut to the row's line has to come after the mapping to device units and before the shift
    // to client coordinates.
    focus.left = std::max(focus.left, extent.left);
    focus.right = std::min(focus.right, extent.right);
    view->RowToClientRect(rowKey_, focus);
    window->ClientToScreen(&focus);
    InflateRect(&focus, 0, 1);

    // The cursor's range is measured from the press point, not from the edge, so a press slightly
    // beside the edge still allows the full travel.
    POINT ends[2] = {{press_.x - Backward(), press_.y}, {press_.x + Forward(), press_.y}};
    dc.LPtoDP(ends, 2);
    // A clip rectangle excludes its right and bottom sides. The extra pixel here keeps the last
    // position reachable, and the one added to the bottom below leaves a single pixel line at the
    // height of the press.
    RECT clip{ends[0].x, ends[0].y, ends[1].x + 1, ends[0].y};
    view->RowToClientRect(rowKey_, clip);
    window->ClientToScreen(&clip);
    ++clip.bottom;
    focus_ = std::make_unique<ClippedFocusRect>(window, focus, clip);
}

int ResizeScenarioBase::Begin(UINT, int x, int y)
{
    if (!limits_) return 0;
    IPlanView* view = GetView();
    MappedWindowDC itemDC(view->CreateItemDCSetup(rowKey_), view->GetWindow());
    // Taken again here, so travel counts from this position and not from the one Prepare saw.
    press_ = ToItem(itemDC, x, y);
    begun_ = 1;
    return 1;
}

int ResizeScenarioBase::CurrentOffset() const
{
    // The clamp needs a lower bound not above the upper one, which holds as long as the limits are
    // not negative.
    return std::clamp(travel_, -Backward(), Forward());
}

std::string ResizeScenarioBase::InfoText(int offset) const
{
    const bool start = edge_ == kStartEdge;
    const int minute = limits_->GetStartMinute() + (start ? 0 : limits_->GetDuration()) + offset;
    // Wraps across midnight in both directions: -30 becomes 1410 and shows 23:30, 1500 becomes 60
    // and shows 01:00.
    const int clock = (minute % 1440 + 1440) % 1440;
    const int duration = limits_->GetDuration() + (start ? -offset : offset);
    char text[160];
    // The division drops the sign of an offset of less than an hour back, so it is written
    // separately: -30 shows -0:30, while -90 gets its minus from the -1 of the division.
    std::snprintf(text, sizeof text, "%s: %02d:%02d  Duration: %d:%02d  Moved: %s%d:%02d",
                  start ? "Begin" : "End", clock / 60, clock % 60, duration / 60, duration % 60,
                  offset < 0 && offset / 60 == 0 ? "-" : "", offset / 60, std::abs(offset % 60));
    return text;
}

// Drawing twice at the same place removes the line again. Callers must therefore erase before they
// change drawnAt_, and drawn_ records whether a line is showing.
void ResizeScenarioBase::DrawEdge()
{
    IPlanView* view = GetView();
    MappedWindowDC gridDC(view->CreateGridDCSetup(), view->GetWindow());
    CDC& dc = gridDC.GetDC();
    const HGDIOBJ pen = dc.SelectStockObject(WHITE_PEN);
    const int rop = dc.SetROP2(R2_XORPEN);
    RECT line{drawnAt_, rect_.top, drawnAt_, rect_.bottom};
    view->RowRectToPlan(rowKey_, line);
    dc.MoveTo(line.left, line.top);
    dc.LineTo(line.left, line.bottom);
    dc.SetROP2(rop);
    if (pen) dc.SelectObject(pen);
}

void ResizeScenarioBase::Erase()
{
    if (drawn_) DrawEdge();
    drawn_ = 0;
    if (limits_) limits_->Reset();
}

void ResizeScenarioBase::MouseMove(UINT, int x, int y)
{
    if (cancelled_ || !begun_) return;
    IPlanView* view = GetView();
    MappedWindowDC itemDC(view->CreateItemDCSetup(rowKey_), view->GetWindow());
    travel_ = ToItem(itemDC, x, y).x - press_.x;
    const int offset = CurrentOffset();
    if (drawn_) DrawEdge();
    drawnAt_ = (edge_ == kStartEdge ? rect_.left : rect_.right) + offset;
    DrawEdge();
    drawn_ = 1;
    if (info_) {
        info_->SetText(InfoText(offset));
        POINT top{rect_.left, rect_.top};
        itemDC.GetDC().LPtoDP(&top);
        view->RowToClient(rowKey_, top);
        info_->MoveTo(view->GetWindow(), POINT{x + 24, top.y - 14});
    }
    limits_->Preview(offset);
}

void ResizeScenarioBase::ButtonUp(UINT, int, int)
{
    if (cancelled_ || !begun_) return;
    Erase();
    // Rounded, then kept within the limits again: rounding must not cross a neighbour.
    const int offset = std::clamp(MoveScenarioBase::SnapToSlice(CurrentOffset(), GetOptions().GetTimeSlice()),
                                  -Backward(), Forward());
    // An offset of zero ends the gesture without a command, which keeps the promise made to
    // Commit.
    if (offset == 0) return;
    if (edge_ == kStartEdge)
        Commit(offset, 0);
    else
        Commit(0, offset);
}

void ResizeScenarioBase::Cancel()
{
    if (cancelled_) return;
    // From here on moves and the release are ignored, and a second call returns at once.
    cancelled_ = 1;
    Erase();
}

int ResizeScenarioBase::ProtocolQuery(POINT* client)
{
    IPlanView* view = GetView();
    MappedWindowDC itemDC(view->CreateItemDCSetup(rowKey_), view->GetWindow());
    const POINT point = ToItem(itemDC, client->x, client->y);
    // The bar as it was at the press.
    return point.x >= rect_.left && point.x < rect_.right && point.y >= rect_.top && point.y < rect_.bottom;
}

ClippedFocusRect* ResizeScenarioBase::TakeProtocolResult()
{
    // focus_ is empty afterwards, so the destructor no longer deletes the frame and a second call
    // returns null.
    return focus_.release();
}
