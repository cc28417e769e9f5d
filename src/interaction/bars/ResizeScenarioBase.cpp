/*
 * Turns the mouse travel of a grabbed bar edge into an offset in minutes. Prepare has to run
 * before Begin, which refuses the gesture while limits_ is null. MouseMove then updates the
 * outline, the box and the preview, and ButtonUp or Cancel takes them away. Along x the item
 * coordinates count minutes, so travel_ can be compared with the limits directly. begun_ and
 * cancelled_ decide which events still count, and drawn_ tells whether an outline is on the
 * screen.
 */
#include "interaction/bars/ResizeScenarioBase.h"

#include "app/settings/Options.h"
#include "core/time/WriteTimeSpanHHMM.h"
#include "dragdrop/InfoDragCursor.h"
#include "graphics/pictures/RectangleGraphic.h"
#include "interaction/bars/CalculateLimits.h"
#include "interaction/bars/MoveScenarioBase.h"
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
#include <utility>
#include <vector>

ResizeScenarioBase::ResizeScenarioBase(IPlanView* view, ScenarioActivated* activation,
                                       RectangleGraphic* graphic, int x, int y)
    : Scenario(view, activation), graphic_(graphic), rowKey_(graphic->GetItemKey()),
      rect_(graphic->GetRect()), edge_(graphic->EdgeZoneAt(POINT{x, y}))
{
}

ResizeScenarioBase::~ResizeScenarioBase()
{
    // Deleted in the middle of a gesture, it ends as a cancel.
    if (begun_ && !cancelled_) Cancel();
}

void ResizeScenarioBase::SetupLimits(std::unique_ptr<LimitsImp>& limits, int edge)
{
    // The visitor holds a reference to the pointer and fills it while the graphic accepts it. If
    // it stays null, Prepare stops early and Begin returns 0.
    CalculateLimits calculate(limits, edge);
    graphic_->Accept(&calculate);
}

int ResizeScenarioBase::Clamp(int minutes) const
{
    if (!limits_) return 0;
    // The shrinking side leaves one time slice of the bar.
    const int keep = std::max(0, limits_->GetDuration() - std::max(1, GetOptions().GetTimeSlice()));
    // For a bar of 60 minutes and a slice of 15, keep is 45: the start can go at most 45 later,
    // the end at most 45 earlier. A bar no longer than a slice gives 0 and cannot shrink.
    const int later =
        edge_ == kStartEdge ? std::min(limits_->GetMaxForward(), keep) : limits_->GetMaxForward();
    const int earlier =
        edge_ == kEndEdge ? std::min(limits_->GetMaxBackward(), keep) : limits_->GetMaxBackward();
    return std::clamp(minutes, -earlier, later);
}

std::string ResizeScenarioBase::InfoText(int edge, int offset, int startMinute, int duration)
{
    const bool start = edge == kStartEdge;
    const int at = start ? startMinute + offset : startMinute + duration + offset;
    // Wraps the edge into one day. A start at minute 30 moved by -60 gives -30, which becomes
    // 1410, or 23:30; 1440 is added because % keeps the sign of a negative number.
    const int clock = (at % 1440 + 1440) % 1440;
    // Moving the start later shortens the bar, moving the end later lengthens it: 90 minutes with
    // an offset of 15 gives 75 or 105.
    const int length = start ? duration - offset : duration + offset;
    std::ostringstream text;
    text << (start ? "Begin: " : "End: ");
    WriteTimeSpanHHMM(text, TimeSpan(0, 0, clock, 0));
    text << "  Duration: ";
    WriteTimeSpanHHMM(text, TimeSpan(0, 0, length, 0));
    text << "  Moved: ";
    WriteMovedOffset(text, offset);
    return text.str();
}

int ResizeScenarioBase::ReleaseOffset() const
{
    // Snapping can step over the limit again: a travel cut to 53 and snapped to 60 comes back to
    // 53. The result is therefore not always a multiple of the slice.
    return Clamp(MoveScenarioBase::SnapToSlice(Clamp(travel_), GetOptions().GetTimeSlice()));
}

POINT ResizeScenarioBase::ToItem(const MappedWindowDC& itemDC, int x, int y)
{
    return ClientToItem(GetView(), rowKey_, itemDC, x, y);
}

void ResizeScenarioBase::Prepare(int x, int y)
{
    // SetupLimits is virtual; called from the constructor it would miss an override in a derived
    // class.
    SetupLimits(limits_, edge_ == kStartEdge ? 1 : 0);
    if (!limits_) return;
    IPlanView* view = GetView();
    CWnd* window = view->GetWindow();
    MappedWindowDC itemDC(view->CreateItemDCSetup(rowKey_), window);
    const CDC& dc = itemDC.GetDC();
    // The outline keeps clear of the bar's frame: a pixel below its top, three above its bottom.
    outline_ = rect_;
    dc.LPtoDP(&outline_);
    // Done in device units, so that the margins are pixels whatever the mapping of the item is.
    outline_.top += 1;
    outline_.bottom -= 3;
    dc.DPtoLP(&outline_);
    const int edgeX = edge_ == kStartEdge ? rect_.left : rect_.right;
    // A travel far beyond any bar makes Clamp return the reach itself; the outer minus turns the
    // earlier one into a positive distance.
    const int earlier = -Clamp(-(1 << 30));
    const int later = Clamp(1 << 30);

    RECT extent{};
    view->GetRowLineExtent(rowKey_, extent);
    RECT focus{edgeX - earlier, rect_.top, edgeX + later, rect_.bottom};
    dc.LPtoDP(&focus);
    focus.left = std::max(focus.left, extent.left);
    focus.right = std::min(focus.right, extent.right);
    view->RowToClientRect(rowKey_, focus);
    window->ClientToScreen(&focus);
    InflateRect(&focus, 0, 1);

    const POINT at = ToItem(itemDC, x, y);
    // The cursor's range is laid around the press point, not the edge, so the cursor keeps its
    // distance from the edge during the drag.
    POINT ends[2] = {{at.x - earlier, at.y}, {at.x + later, at.y}};
    dc.LPtoDP(ends, 2);
    // A rectangle's bottom is exclusive, so a height of one pixel holds the cursor on the line of
    // the press.
    RECT clip{std::max(ends[0].x, extent.left), y, std::min(ends[1].x, extent.right), y + 1};
    POINT origin{0, 0};
    view->RowToClient(rowKey_, origin);
    clip.left += origin.x;
    // Only x needs the row's origin, as y came in client coordinates. The extra 1 keeps the last
    // position reachable, since the right side is exclusive too.
    clip.right += origin.x + 1;
    window->ClientToScreen(&clip);
    clip_ = std::make_unique<ClippedFocusRect>(window, focus, clip);
}

int ResizeScenarioBase::Begin(UINT, int x, int y)
{
    if (!limits_) return 0;
    IPlanView* view = GetView();
    MappedWindowDC itemDC(view->CreateItemDCSetup(rowKey_), view->GetWindow());
    press_ = ToItem(itemDC, x, y);
    begun_ = 1;
    return 1;
}

std::vector<POINT> ResizeScenarioBase::OutlinePoints(int edge, const RECT& outline, POINT current)
{
    const LONG cx = current.x;
    // Inside the bar it is being shrunk: a line marks the new edge.
    if (PtInRect(&outline, current)) return {{cx, outline.top}, {cx, outline.bottom}};
    // Outside, a bracket reaches from the old edge to the new one.
    const LONG from = edge == kStartEdge ? outline.left : outline.right;
    // The bracket stays open at the old edge. For an outline from 100 to 200 and a start dragged
    // to 80, it runs from 100 to 80 along the top, down, and back to 100.
    return {{from, outline.top}, {cx, outline.top}, {cx, outline.bottom}, {from, outline.bottom}};
}

void ResizeScenarioBase::DrawOutline()
{
    IPlanView* view = GetView();
    std::vector<POINT> points = OutlinePoints(edge_, outline_, drawnPoint_);
    for (POINT& point : points)
        view->RowToPlan(rowKey_, point);
    MappedWindowDC gridDC(view->CreateGridDCSetup(), view->GetWindow());
    CDC& dc = gridDC.GetDC();
    const HGDIOBJ pen = dc.SelectStockObject(WHITE_PEN);
    const HGDIOBJ brush = dc.SelectStockObject(NULL_BRUSH);
    // XOR with a white pen inverts the pixels, so a second call with the same drawnPoint_ erases
    // the first.
    const int rop = dc.SetROP2(R2_XORPEN);
    dc.Polyline(points.data(), static_cast<int>(points.size()));
    dc.SetROP2(rop);
    if (brush) dc.SelectObject(brush);
    if (pen) dc.SelectObject(pen);
}

void ResizeScenarioBase::MouseMove(UINT, int x, int y)
{
    if (cancelled_ || !begun_) return;
    if (ViewLostCapture(GetView())) {
        Cancel();
        return;
    }
    IPlanView* view = GetView();
    MappedWindowDC itemDC(view->CreateItemDCSetup(rowKey_), view->GetWindow());
    const POINT point = ToItem(itemDC, x, y);
    travel_ = point.x - press_.x;
    // Erases the last outline while drawnPoint_ still holds its place; after the assignment below,
    // the old one would stay on the screen.
    if (drawn_) DrawOutline();
    // The new edge within its reach; the cursor is held there anyway.
    drawnPoint_ = POINT{(edge_ == kStartEdge ? rect_.left : rect_.right) + Clamp(travel_), point.y};
    DrawOutline();
    drawn_ = 1;
    // The box and the preview show what a release here would commit.
    const int offset = ReleaseOffset();
    if (info_) {
        info_->SetText(InfoText(edge_, offset, limits_->GetStartMinute(), limits_->GetDuration()));
        POINT corner{rect_.left, rect_.top};
        itemDC.GetDC().LPtoDP(&corner);
        view->RowToClient(rowKey_, corner);
        info_->MoveTo(view->GetWindow(), POINT{x + 24, corner.y - 14});
    }
    limits_->Preview(offset);
}

void ResizeScenarioBase::End()
{
    if (drawn_) DrawOutline();
    drawn_ = 0;
    // limits_ is not null here: Begin sets begun_ only when it exists, and Cancel tests it.
    limits_->Reset();
}

void ResizeScenarioBase::ButtonUp(UINT, int, int)
{
    if (cancelled_ || !begun_) return;
    if (ViewLostCapture(GetView())) {
        Cancel();
        return;
    }
    End();
    // Keeps a second release from committing again and the destructor from cancelling a finished
    // gesture.
    begun_ = 0;
    // Uses the travel of the last MouseMove; the point of the release itself is not read.
    const int offset = ReleaseOffset();
    if (offset == 0) return;
    if (edge_ == kStartEdge)
        Commit(offset, 0);
    else
        Commit(0, offset);
}

void ResizeScenarioBase::Cancel()
{
    if (cancelled_) return;
    // Set before End, so that a repeated Cancel returns at once and does not draw the outline
    // again.
    cancelled_ = 1;
    if (begun_ && limits_) End();
    // The cursor is free again at once, not only when the frame goes.
    clip_.reset();
}

int ResizeScenarioBase::ProtocolQuery(POINT* client)
{
    IPlanView* view = GetView();
    MappedWindowDC itemDC(view->CreateItemDCSetup(rowKey_), view->GetWindow());
    const POINT point = ToItem(itemDC, client->x, client->y);
    return PtInRect(&rect_, point) != FALSE;
}

std::unique_ptr<ClippedFocusRect> ResizeScenarioBase::TakeProtocolResult()
{
    // Leaves clip_ empty, so a later Cancel no longer frees the cursor; that is then up to the new
    // owner.
    return std::move(clip_);
}
