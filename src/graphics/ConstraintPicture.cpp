/*
 * Draws the constraint lines over the grid: each overlay pass routes the lines first, then draws
 * them clipped to the cell area.
 */
#include "graphics/ConstraintPicture.h"

#include "graphics/DoCalculateConstraintGraphic.h"
#include "graphics/Visitor.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CRgn.h"
#include "platform/win/WinTypes.h"
#include "views/IPlanView.h"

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
    RouteConstraintLines(view_, this, dc);
    RECT cells{};
    view_->GetCellAreaRect(cells);
    CRgn clip;
    clip.CreateRectRgnIndirect(&cells);
    dc.SelectClipRgn(&clip);
    Draw(dc);
    // The context belongs to the grid, so the clip is lifted for whoever draws next, and Detach
    // keeps the CDC destructor from deleting the handle.
    dc.SelectClipRgn(nullptr);
    dc.Detach();
}
