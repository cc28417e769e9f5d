/*
 * Paints covers over bars and reorders the decorators that do so.
 */
#include "graphics/projects/BarCover.h"

#include "graphics/Graphic.h"
#include "platform/mfc/CDC.h"

namespace
{
RECT Inner(CDC& dc, RECT area)
{
    // The inset is taken in device units, so it stays one pixel at any zoom: 100 to 200 becomes
    // 101 to 199.
    dc.LPtoDP(&area);
    ++area.left;
    --area.right;
    dc.DPtoLP(&area);
    return area;
}
} // namespace

void CoverBar(CDC& dc, RECT bar, COLORREF colour)
{
    const RECT area = Inner(dc, bar);
    // FillSolidRect changes the background colour, so it is read beforehand.
    const COLORREF background = dc.GetBkColor();
    dc.FillSolidRect(&area, colour);
    dc.SetBkColor(background);
}

void CoverBar(CDC& dc, RECT bar, CBrush* brush)
{
    const RECT area = Inner(dc, bar);
    const COLORREF background = dc.GetBkColor();
    dc.FillRect(&area, brush);
    dc.SetBkColor(background);
}

void MoveToRowFront(Graphic* decorator)
{
    Graphic* parent = decorator->GetParent();
    if (!parent || parent != decorator->GetParentContainer()) return;
    // The decorator is taken out first so that it is never listed twice.
    parent->RemoveChild(decorator);
    parent->AddChildFront(decorator);
}
