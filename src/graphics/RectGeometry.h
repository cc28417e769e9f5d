#pragma once

#include "platform/win/base/WinTypes.h"

#include <utility>

// Whether two rectangles share an area; rectangles that only touch along an edge do not. Unlike
// IntersectRect it asks nothing of either rectangle's own extent.
inline bool RectsOverlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Turns a rectangle drawn from any corner so that left <= right and top <= bottom.
inline void Normalize(RECT& rect)
{
    if (rect.left > rect.right) std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
}
