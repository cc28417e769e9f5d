/*
 * Lays the constraint lines over the grid: each overlay drawing borrows the grid's context, routes
 * the lines, and draws them clipped to the cell area.
 */
#include "graphics/constraints/ConstraintPicture.h"

#include "graphics/Visitor.h"
#include "graphics/constraints/DoCalculateConstraintGraphic.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CRgn.h"
#include "platform/win/base/WinTypes.h"
#include "views/planview/IPlanView.h"

ConstraintPicture::ConstraintPicture(IPlanView* view, GridDecoratorList* list)
    : GridDecorator(list), view_(view)
{
}

int ConstraintPicture::Accept(Visitor* visitor)
{
    return visitor->VisitConstraintPicture(this);
}

// The grid's context is already in plan coordinates.
void ConstraintPicture::DrawOverlay(const DRAWITEMSTRUCT& item)
{
    CDC dc;
    dc.Attach(item.hDC);
    // Needed before every Draw, which leaves the points in device coordinates.
    RouteConstraintLines(view_, this, dc);
    RECT cells{};
    view_->GetCellAreaRect(cells);
    CRgn clip;
    clip.CreateRectRgnIndirect(&cells);
    dc.SelectClipRgn(&clip);
    Draw(dc);
    // Lifts the clipping so later drawing on the grid's context is not cut off; Detach then keeps
    // the local CDC from deleting a context it does not own.
    dc.SelectClipRgn(nullptr);
    dc.Detach();
}
