#include "graphics/MarkDecorator.h"

#include "graphics/Visitor.h"
#include "platform/mfc/CDC.h"
#include "platform/win/ColorRef.h"

MarkDecorator::MarkDecorator(Graphic* bar) : Decorator(bar)
{
    // Only a bar held straight by its row moves to the front: taking a decorator that wraps the bar
    // out of the row would leave the row without it and two owners of the mark.
    Graphic* parent = GetParent();
    if (!parent || parent != GetParentContainer()) return;
    parent->RemoveChild(this);
    parent->AddChildFront(this);
}

int MarkDecorator::Accept(Visitor* visitor)
{
    if (const int answer = visitor->VisitMarkDecorator(this)) return answer;
    return Decorator::Accept(visitor);
}

void MarkDecorator::Draw(CDC& dc)
{
    Decorator::Draw(dc);
    RECT area = GetRect();
    dc.LPtoDP(&area);
    ++area.left;
    --area.right;
    dc.DPtoLP(&area);
    const COLORREF background = dc.GetBkColor();
    dc.FillSolidRect(&area, RGB(128, 128, 128));
    dc.SetBkColor(background);
}
