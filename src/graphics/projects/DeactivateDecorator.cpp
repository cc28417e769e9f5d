/*
 * Wraps a bar and paints a cover over it, moving itself to the row's front once the base has taken
 * the bar.
 */
#include "graphics/projects/DeactivateDecorator.h"

#include "graphics/Visitor.h"
#include "graphics/projects/BarCover.h"
#include "platform/mfc/CDC.h"

DeactivateDecorator::DeactivateDecorator(Graphic* bar) : Decorator(bar)
{
    MoveToRowFront(this);
}

int DeactivateDecorator::Accept(Visitor* visitor)
{
    if (visitor->VisitDeactivateDecorator(this)) return 1;
    return Decorator::Accept(visitor);
}

void DeactivateDecorator::Draw(CDC& dc)
{
    // The bar draws first, or it would hide the cover.
    Decorator::Draw(dc);
    CoverBar(dc, GetRect(), CDC::GetHalftoneBrush());
}
