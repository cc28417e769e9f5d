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

// What a paint through the context can change of a row.
enum class Painted {
    // The clip is empty: nothing drawn shows.
    Nothing,
    // The context does not tell: all of it.
    All,
    // The stretch given.
    Stretch,
};

// The stretch of the row, in logical units, that the painting can change.
Painted PaintedStretch(CDC& dc, LONG& from, LONG& to)
{
    RECT clip{};
    const int kind = dc.GetClipBox(&clip);
    if (kind == NULLREGION) return Painted::Nothing;
    if (kind != SIMPLEREGION && kind != COMPLEXREGION) return Painted::All;
    RECT device = clip;
    dc.LPtoDP(&device);
    const LONG left = std::min(device.left, device.right);
    const LONG right = std::max(device.left, device.right);
    device.left = left - reachPixels;
    device.right = right + reachPixels;
    dc.DPtoLP(&device);
    from = std::min(device.left, device.right);
    to = std::max(device.left, device.right);
    return from < to ? Painted::Stretch : Painted::All;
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

// Whether the child draws nothing in the stretch: all it draws (its markers and flags included)
// lies wholly before or after it.
bool Apart(Graphic& child, LONG from, LONG to)
{
    const RECT r = child.GetReach();
    return HasArea(r) && (std::max(r.left, r.right) < from || std::min(r.left, r.right) > to);
}

// A row holds a year of bars and a paint shows a few weeks of them, a scroll only a strip: the
// bars that lie wholly outside what is painted are left out. Through an empty clip (the grid hands
// on the rows that only touch the update region, as those between the rows a change repaints) a
// drawing shows nothing and leaves out all of them; a layout for a hit test still takes them all.
// Each other child is handed on.
template <class Each> void ForChildrenInStretch(CDC& dc, Graphic& picture, bool drawing, Each each)
{
    LONG from = 0;
    LONG to = 0;
    const Painted painted = PaintedStretch(dc, from, to);
    if (painted == Painted::Nothing && drawing) return;
    const bool culled = painted == Painted::Stretch;
    for (Graphic* child : picture.GetChildren()) {
        if (culled && Apart(*child, from, to)) continue;
        each(*child);
    }
}
} // namespace

void DrawRowPicture(CDC& dc, Graphic& picture)
{
    RECT visible{};
    if (!VisibleStretch(dc, visible)) return;
    picture.DrawSelf(dc);
    ForChildrenInStretch(dc, picture, true, [&dc](Graphic& child) { child.Draw(dc); });
    FlushBarLabels(dc, visible);
}

void LocateRowPicture(CDC& dc, Graphic& picture)
{
    RECT visible{};
    if (!VisibleStretch(dc, visible)) return;
    picture.LocateSelf(dc);
    ForChildrenInStretch(dc, picture, false, [&dc](Graphic& child) { child.Locate(dc); });
}

Graphic* FindRowPictureAt(CDC& dc, Graphic& picture, POINT point)
{
    LONG from = 0;
    LONG to = 0;
    const bool culled = PaintedStretch(dc, from, to) == Painted::Stretch;
    const Graphic::Children& children = picture.GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (culled && Apart(**it, from, to)) continue;
        if (Graphic* found = (*it)->FindAt(point)) return found;
    }
    return picture.ContainsPoint(point) ? &picture : nullptr;
}

RECT RowDeviceRect(CDC& dc, int from, int to)
{
    RECT r{from, 0, to, 100};
    dc.LPtoDP(&r);
    return r;
}
