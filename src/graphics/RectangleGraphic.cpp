/*
 * Tests points and areas against the stored rectangle, right and bottom edges excluded, and takes
 * the row key from the enclosing container, or 0 without one.
 */
#include "graphics/RectangleGraphic.h"

bool RectangleGraphic::ContainsPoint(POINT point)
{
    return point.x >= rect_.left && point.x < rect_.right && point.y >= rect_.top && point.y < rect_.bottom;
}

bool RectangleGraphic::IntersectsRect(const RECT& rect)
{
    return rect.left < rect_.right && rect_.left < rect.right && rect.top < rect_.bottom &&
           rect_.top < rect.bottom;
}

int RectangleGraphic::GetItemKey()
{
    Graphic* container = GetParent() ? GetParentContainer() : nullptr;
    return container ? container->GetItemKey() : 0;
}
