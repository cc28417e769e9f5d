/*
 * Hit-tests project bars and passes a press on to a move, resize or drag scenario. Two coordinate
 * systems meet here: ContainsPoint and IntersectsRect use the logical GetRect, while the zones and
 * the last-activity marker use barRect_ in device units. StoreBarRect refreshes barRect_ on
 * drawing or through LocateSelf; until that happens after a scroll or zoom, the zones answer for
 * the old place.
 */
#include "graphics/projects/ProjectGraphicBase.h"

#include "app/settings/ProjectOptions.h"
#include "graphics/RectGeometry.h"
#include "platform/mfc/CBrush.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CPen.h"
#include "platform/win/base/Rect.h"
#include "platform/win/gdi/GdiConstants.h"

namespace
{
// Of a rectangle made on the spot.
bool In(const RECT& r, POINT p)
{
    return PtInRect(&r, p) != FALSE;
}
LONG Width(const RECT& r)
{
    return r.right - r.left;
}
LONG Height(const RECT& r)
{
    return r.bottom - r.top;
}
constexpr LONG Edge = 4;
} // namespace

Scenario* ProjectGraphicBase::StartMove(UINT, POINT, IPlanView*, ScenarioActivated*)
{
    return nullptr;
}
Scenario* ProjectGraphicBase::StartResize(UINT, POINT, IPlanView*, ScenarioActivated*)
{
    return nullptr;
}
Scenario* ProjectGraphicBase::StartDrag(UINT, POINT, IPlanView*, ScenarioActivated*)
{
    return nullptr;
}

bool ProjectGraphicBase::ContainsPoint(POINT point)
{
    return In(GetRect(), point);
}

bool ProjectGraphicBase::IntersectsRect(const RECT& rect)
{
    const RECT r = GetRect();
    return RectsOverlap(rect, r);
}

bool ProjectGraphicBase::InResizeZone(POINT point) const
{
    const RECT& r = barRect_;
    // From 12 units up, the two edges of 4 leave at least 4 units between them for moving and
    // dragging.
    if (Width(r) <= 11) return false;
    return In(RECT{r.left, r.top, r.left + Edge, r.bottom}, point) ||
           In(RECT{r.right - Edge, r.top, r.right, r.bottom}, point);
}

bool ProjectGraphicBase::InMoveZone(POINT point) const
{
    const RECT& r = barRect_;
    if (Width(r) < 12) return false;
    // The upper half between the edges. A bar from 100 to 120 across and 40 to 60 down moves from
    // 104 to 116 across, 40 to 50 down, and drags from 50 to 60 down.
    return In(RECT{r.left + Edge, r.top, r.right - Edge, r.top + Height(r) / 2}, point);
}

bool ProjectGraphicBase::InDragZone(POINT point)
{
    const RECT& r = barRect_;
    if (!CanDrag() || Width(r) < 4) return false;
    // From 4 to 11 units wide the bar has no room for separate zones, so all of it drags.
    if (Width(r) <= 11) return In(r, point);
    return In(RECT{r.left + Edge, r.top + Height(r) / 2, r.right - Edge, r.bottom}, point);
}

int ProjectGraphicBase::GetCursorId(POINT point)
{
    // Must test the zones as OnButtonDown does, so that the cursor announces the gesture a press
    // will start. A bar that cannot be dragged gives 0 in its lower middle.
    if (InDragZone(point)) return DragCursor;
    if (InResizeZone(point)) return ResizeCursor;
    if (InMoveZone(point)) return MoveCursor;
    return 0;
}

Scenario* ProjectGraphicBase::OnButtonDown(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press)
{
    if (InDragZone(point)) return StartDrag(flags, point, view, press);
    if (InResizeZone(point)) return StartResize(flags, point, view, press);
    if (InMoveZone(point)) return StartMove(flags, point, view, press);
    return nullptr;
}

void ProjectGraphicBase::LocateSelf(CDC& dc)
{
    StoreBarRect(dc);
}

void ProjectGraphicBase::DrawLastActivityMarker(CDC& dc, COLORREF colour) const
{
    if (!GetProjectOptions().GetLastActivityIndicator()) return;
    const RECT& r = barRect_;
    // Half the triangle's width and also its depth. A bar 35 high with its right end at 200 and
    // bottom at 75 gives b = 25 and the corners (149,75), (199,75) and (174,100); the fourth point
    // closes the outline.
    const LONG b = (5 * Height(r)) / 7;
    POINT points[4] = {{r.right - 2 * b - 1, r.bottom},
                       {r.right - 1, r.bottom},
                       {r.right - b - 1, r.bottom + b},
                       {r.right - 2 * b - 1, r.bottom}};
    // The corners were worked out in device units, but Polygon takes logical ones.
    dc.DPtoLP(points, 4);
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, colour);
    CBrush brush(colour);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    const int oldMode = dc.SetPolyFillMode(WINDING);
    dc.Polygon(points, 4);
    dc.SetPolyFillMode(oldMode);
    // The old brush and pen go back before the local ones are destroyed, as GDI does not delete an
    // object still selected into a device context.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

RECT ProjectGraphicBase::StoreBarRect(CDC& dc)
{
    RECT bar = GetRect();
    dc.LPtoDP(&bar);
    // Taken off in device units, so the gap between adjoining bars stays the same number of pixels
    // at any zoom.
    bar.left += 1;
    bar.right -= 1;
    barRect_ = bar;
    dc.DPtoLP(&bar);
    return bar;
}
