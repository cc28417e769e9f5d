/*
 * Draws and hit-tests the summary bar of a collapsed item. Place, colour and key are asked of the
 * containing item bar at each call, so nothing here needs updating when that bar moves. The
 * assignment state comes from the shared ref_, whose count is refreshed only by IsFullyAssigned.
 */
#include "graphics/bars/PlanItemCollapsedGraphic.h"

#include "graphics/RectGeometry.h"
#include "graphics/pictures/BarColours.h"
#include "graphics/pictures/RectangleGraphic.h"
#include "platform/mfc/CBrush.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CPen.h"
#include "platform/win/base/Rect.h"
#include "platform/win/gdi/GdiConstants.h"

namespace
{
Graphic* Container(Graphic* graphic)
{
    return graphic->GetParent() ? graphic->GetParentContainer() : nullptr;
}
} // namespace

bool PlanItemCollapsedGraphicBase::ContainsPoint(POINT point)
{
    const RECT r = GetRect();
    return PtInRect(&r, point) != FALSE;
}

bool PlanItemCollapsedGraphicBase::IntersectsRect(const RECT& rect)
{
    // The whole item bar counts for hits, including the 5 units at each end that Draw leaves bare.
    const RECT r = GetRect();
    return HasArea(r) && HasArea(rect) && RectsOverlap(rect, r);
}

RECT PlanItemCollapsedGraphicBase::GetRect()
{
    Graphic* container = Container(this);
    return container ? container->GetRect() : RECT{};
}

ColourValue PlanItemCollapsedGraphicBase::GetColour()
{
    Graphic* container = Container(this);
    return container ? container->GetColour() : GetItemColor();
}

int PlanItemCollapsedGraphicBase::GetItemKey()
{
    Graphic* container = Container(this);
    return container ? container->GetItemKey() : 0;
}

int PlanItemCollapsedGraphicBase::AssignmentState()
{
    // This call must come first, as it does the count that IsPartlyAssigned reads. With 2 of 3
    // pieces paired the answer is 1; with no pieces, 0 equals 0 and the answer is 2.
    if (ref_->IsFullyAssigned()) return 2;
    return ref_->IsPartlyAssigned() ? 1 : 0;
}

void PlanItemCollapsedGraphicBase::Draw(CDC& dc)
{
    RECT r = GetRect();
    r.left += 5;
    r.right -= 5;
    // The inset uses up 10 units of width: a bar from 100 to 110 shrinks to 105 to 105 and is not
    // drawn.
    if (!HasArea(r)) return;
    if (ref_->IsFullyAssigned()) {
        FillBar(dc, r, GetAssignmentColor());
        return;
    }
    FillBar(dc, r, GetColour());
    if (!ref_->IsPartlyAssigned()) return;
    const COLORREF assigned = GetAssignmentColor().ToColorRef();
    CBrush brush;
    brush.CreateSolidBrush(assigned);
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, assigned);
    CBrush* oldBrush = dc.SelectObject(&brush);
    CPen* oldPen = dc.SelectObject(&pen);
    const int oldMode = dc.SetPolyFillMode(WINDING);
    const POINT triangle[] = {{r.left, r.top}, {r.right, r.top}, {r.left, r.bottom}, {r.left, r.top}};
    dc.Polygon(triangle, 4);
    dc.SetPolyFillMode(oldMode);
    // GDI objects must not be deleted while selected, so the old ones go back before pen and brush
    // are destroyed.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}
