/*
 * Wraps a bar and moves the wrapper to the front of its row.
 */
#include "graphics/projects/MarkDecorator.h"

#include "graphics/Visitor.h"
#include "graphics/projects/BarCover.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/ColorRef.h"

MarkDecorator::MarkDecorator(Graphic* bar) : Decorator(bar)
{
    MoveToRowFront(this);
}

int MarkDecorator::Accept(Visitor* visitor)
{
    // Unlike HideDecorator, this passes on the visitor's own answer.
    if (const int answer = visitor->VisitMarkDecorator(this)) return answer;
    return Decorator::Accept(visitor);
}

void MarkDecorator::Draw(CDC& dc)
{
    // The bar is drawn first so that the grey lands on it.
    Decorator::Draw(dc);
    CoverBar(dc, GetRect(), RGB(128, 128, 128));
}
