#pragma once

#include "platform/win/WinTypes.h"

// Whether two rectangles share an area; rectangles that only touch along an edge do not. Unlike
// IntersectRect it asks nothing of either rectangle's own extent.
inline bool RectsOverlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
