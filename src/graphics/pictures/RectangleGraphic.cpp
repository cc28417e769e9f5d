/*
 * Draws a bar in a row's logical space and turns cursor queries and presses on it into gestures.
 * Drawing or locating goes through UpdateDeviceRect, which stores the screen rectangle that the
 * move and edge zones are measured against, so one of them must have run before the zones mean
 * anything. Plain hit tests use the logical rectangle instead. GetCursorId and OnButtonDown test
 * Shift and the zones in the same order, so that the cursor announces the gesture a press will
 * start.
 */
#include "graphics/pictures/RectangleGraphic.h"

#include "graphics/RectGeometry.h"
#include "graphics/pictures/ParentItemKey.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/base/Rect.h"
#include "platform/win/gdi/GdiConstants.h"

namespace
{
constexpr int kShrinkMinutes = 5;
constexpr COLORREF kInvalidColour = 0xFFFFFFFF;
constexpr int kZoneUnits = 4;
constexpr int kMoveCursor = 211;
constexpr int kDragCursor = 212;
constexpr int kResizeCursor = 213;

bool ShiftDown()
{
    // The high bit tells that the key is down now; the low bits say something else and are masked
    // off.
    return (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
}
} // namespace

void FillBar(CDC& dc, const RECT& rect, ColourValue colour)
{
    const COLORREF previous = dc.SetBkColor(colour.ToColorRef());
    // With ETO_OPAQUE and no characters the call paints just the rectangle in the background
    // colour, so no brush is needed.
    dc.ExtTextOut(rect.left, rect.top, ETO_OPAQUE, &rect, "", 0, nullptr);
    if (previous != kInvalidColour) dc.SetBkColor(previous);
}

bool RectangleGraphic::ContainsPoint(POINT point)
{
    return PtInRect(&rect_, point) != FALSE;
}

bool RectangleGraphic::IntersectsRect(const RECT& rect)
{
    return RectsOverlap(rect, rect_);
}

int RectangleGraphic::GetItemKey()
{
    return ParentItemKey(*this);
}

RECT RectangleGraphic::UpdateDeviceRect(CDC& dc)
{
    deviceRect_ = rect_;
    dc.LPtoDP(&deviceRect_);
    RECT shrunk = rect_;
    shrunk.left += kShrinkMinutes;
    shrunk.right -= kShrinkMinutes;
    return shrunk;
}

void RectangleGraphic::DrawSelf(CDC& dc)
{
    const RECT shrunk = UpdateDeviceRect(dc);
    // A bar of 10 minutes or less has nothing left to fill: 600 to 610 shrinks to 605 to 605. Its
    // device rectangle is recorded all the same.
    if (HasArea(shrunk)) FillBar(dc, shrunk, GetColour());
}

void RectangleGraphic::LocateSelf(CDC& dc)
{
    UpdateDeviceRect(dc);
}

bool RectangleGraphic::InMoveZone(POINT point) const
{
    // With edges at 100 and 112 the width is just enough, and x from 104 to 107 moves the bar.
    // Before the first draw the rectangle is empty and this answers false.
    if (deviceRect_.right - deviceRect_.left < 3 * kZoneUnits) return false;
    return point.x >= deviceRect_.left + kZoneUnits && point.x < deviceRect_.right - kZoneUnits &&
           point.y >= deviceRect_.top && point.y < deviceRect_.bottom;
}

int RectangleGraphic::EdgeZoneAt(POINT point) const
{
    const bool left = point.x >= deviceRect_.left && point.x < deviceRect_.left + kZoneUnits &&
                      point.y >= deviceRect_.top && point.y < deviceRect_.bottom;
    // With the left side at 100, x from 100 to 103 gives 3 and 104 gives 1. Points outside the bar
    // also give 1, so callers must have hit the bar first.
    return left ? 3 : 1;
}

int RectangleGraphic::GetCursorId(POINT point)
{
    if (!ShiftDown()) return kDragCursor;
    if (InMoveZone(point)) return CanMove() ? kMoveCursor : 0;
    return CanResize() ? kResizeCursor : 0;
}

Scenario* RectangleGraphic::OnButtonDown(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press)
{
    if (!ShiftDown()) return StartDrag(flags, point, view, press);
    if (InMoveZone(point)) return StartMove(flags, point, view, press);
    return StartResize(flags, point, view, press);
}

Scenario* RectangleGraphic::StartResize(UINT, POINT, IPlanView*, ScenarioActivated*)
{
    // The three defaults start no gesture; a subclass overrides those it supports.
    return nullptr;
}
Scenario* RectangleGraphic::StartMove(UINT, POINT, IPlanView*, ScenarioActivated*)
{
    return nullptr;
}
Scenario* RectangleGraphic::StartDrag(UINT, POINT, IPlanView*, ScenarioActivated*)
{
    return nullptr;
}
