#include "graphics/Picture.h"

#include "graphics/pictures/DrawTextOrderList.h"
#include "graphics/pictures/RectangleGraphic.h"
#include "platform/mfc/CDC.h"
#include "platform/win/gdi/GdiConstants.h"

#include <algorithm>

namespace
{
// Graphics may draw a little beyond their rectangle (markers, flags, frames): those this close to
// the painted stretch are drawn all the same.
constexpr LONG reachPixels = 64;

// The stretch of the row, in logical units, that the painting can change; empty when the context
// does not tell.
bool PaintedStretch(CDC& dc, LONG& from, LONG& to)
{
    RECT clip{};
    const int kind = dc.GetClipBox(&clip);
    if (kind != SIMPLEREGION && kind != COMPLEXREGION) return false;
    RECT device = clip;
    dc.LPtoDP(&device);
    const LONG left = std::min(device.left, device.right);
    const LONG right = std::max(device.left, device.right);
    device.left = left - reachPixels;
    device.right = right + reachPixels;
    dc.DPtoLP(&device);
    from = std::min(device.left, device.right);
    to = std::max(device.left, device.right);
    return from < to;
}
} // namespace

namespace
{
// The logical stretch visible through the context's window; false when it has no area.
bool VisibleStretch(CDC& dc, RECT& visible)
{
    const POINT origin = dc.GetWindowOrg();
    const SIZE extent = dc.GetWindowExt();
    visible = RECT{origin.x, origin.y, origin.x + extent.cx, origin.y + extent.cy};
    return HasArea(visible);
}

// A row holds a year of bars and a paint shows a few weeks of them, a scroll only a strip: the
// bars that lie wholly outside what is painted are left out. Each other child is handed on.
template <class Each> void ForChildrenInStretch(CDC& dc, Graphic& picture, Each each)
{
    LONG from = 0;
    LONG to = 0;
    const bool culled = PaintedStretch(dc, from, to);
    for (Graphic* child : picture.GetChildren()) {
        if (culled) {
            const RECT r = child->GetRect();
            const bool apart =
                HasArea(r) && (std::max(r.left, r.right) < from || std::min(r.left, r.right) > to);
            if (apart) continue;
        }
        each(*child);
    }
}
} // namespace

void DrawRowPicture(CDC& dc, Graphic& picture)
{
    RECT visible{};
    if (!VisibleStretch(dc, visible)) return;
    picture.DrawSelf(dc);
    ForChildrenInStretch(dc, picture, [&dc](Graphic& child) { child.Draw(dc); });
    FlushBarLabels(dc, visible);
}

void LocateRowPicture(CDC& dc, Graphic& picture)
{
    RECT visible{};
    if (!VisibleStretch(dc, visible)) return;
    picture.LocateSelf(dc);
    ForChildrenInStretch(dc, picture, [&dc](Graphic& child) { child.Locate(dc); });
}

RECT RowDeviceRect(CDC& dc, int from, int to)
{
    RECT r{from, 0, to, 100};
    dc.LPtoDP(&r);
    return r;
}
