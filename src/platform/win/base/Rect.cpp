/*
 * Does arithmetic on half-open rectangles: the left and top edges belong to them, the right and
 * bottom ones do not. Null pointers are answered through the result instead of being dereferenced.
 */
#include "platform/win/base/Rect.h"

#include <algorithm>

BOOL SetRect(RECT* rect, LONG left, LONG top, LONG right, LONG bottom)
{
    if (!rect) return FALSE;
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

BOOL SetRectEmpty(RECT* rect)
{
    return SetRect(rect, 0, 0, 0, 0);
}

BOOL IsRectEmpty(const RECT* rect)
{
    // A null rectangle counts as empty, and so does one with swapped edges.
    return !rect || rect->right <= rect->left || rect->bottom <= rect->top;
}

BOOL PtInRect(const RECT* rect, POINT point)
{
    return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
           point.y < rect->bottom;
}

BOOL IntersectRect(RECT* result, const RECT* a, const RECT* b)
{
    if (!result || !a || !b) return FALSE;
    // Spans 0 to 10 and 5 to 20 give 5 to 10; 0 to 10 and 10 to 20 give 10 to 10, which is empty.
    // The local copy lets result be the same object as a or b.
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&r)) {
        *result = RECT{0, 0, 0, 0};
        return FALSE;
    }
    *result = r;
    return TRUE;
}

BOOL UnionRect(RECT* result, const RECT* a, const RECT* b)
{
    if (!result || !a || !b) return FALSE;
    // An empty input is left out, or its coordinates would stretch the union.
    if (IsRectEmpty(a)) {
        *result = IsRectEmpty(b) ? RECT{0, 0, 0, 0} : *b;
    } else if (IsRectEmpty(b)) {
        *result = *a;
    } else {
        *result = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                       std::max(a->bottom, b->bottom)};
    }
    return !IsRectEmpty(result);
}

BOOL OffsetRect(RECT* rect, LONG dx, LONG dy)
{
    if (!rect) return FALSE;
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL InflateRect(RECT* rect, LONG dx, LONG dy)
{
    if (!rect) return FALSE;
    // Both sides move, so the width grows by twice dx: 10 to 20 with dx 2 becomes 8 to 22.
    // Negative values shrink it.
    rect->left -= dx;
    rect->right += dx;
    rect->top -= dy;
    rect->bottom += dy;
    return TRUE;
}

BOOL EqualRect(const RECT* a, const RECT* b)
{
    return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}
