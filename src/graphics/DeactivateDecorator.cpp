#include "graphics/DeactivateDecorator.h"

#include "graphics/Visitor.h"
#include "platform/mfc/CDC.h"

DeactivateDecorator::DeactivateDecorator(Graphic* bar) : Decorator(bar)
{
    // Only a bar held straight by its row moves: taking out a decorator that wraps this one would
    // leave the row without the bar and the bar with two owners.
    Graphic* parent = GetParent();
    if (!parent || parent != GetParentContainer()) return;
    parent->RemoveChild(this);
    parent->AddChildFront(this);
}

int DeactivateDecorator::Accept(Visitor* visitor)
{
    if (visitor->VisitDeactivateDecorator(this)) return 1;
    return Decorator::Accept(visitor);
}

void DeactivateDecorator::Draw(CDC& dc)
{
    Decorator::Draw(dc);
    RECT area = GetRect();
    dc.LPtoDP(&area);
    ++area.left;
    --area.right;
    dc.DPtoLP(&area);
    const COLORREF background = dc.GetBkColor();
    dc.FillRect(&area, CDC::GetHalftoneBrush());
    dc.SetBkColor(background);
}
