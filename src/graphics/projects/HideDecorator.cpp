/*
 * Offers a visitor the decorator first, then the bar it wraps.
 */
#include "graphics/projects/HideDecorator.h"

#include "graphics/Visitor.h"

int HideDecorator::Accept(Visitor* visitor)
{
    if (visitor->VisitHideDecorator(this)) return 1;
    return Decorator::Accept(visitor);
}
