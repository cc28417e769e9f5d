/*
 * Computes the bounding rectangles that decide which sheets a command is filed on.
 */
#include "printing/DistributePrintCommand.h"

#include <algorithm>

RECT LineBounds(POINT from, POINT to)
{
    // The margin gives even a horizontal line some height: (10,5) to (40,5) becomes 9, 4, 41, 6.
    return RECT{std::min(from.x, to.x) - 1, std::min(from.y, to.y) - 1, std::max(from.x, to.x) + 1,
                std::max(from.y, to.y) + 1};
}

RECT PointBounds(const std::array<POINT, 4>& points)
{
    // Starting from a point rather than zeros keeps the origin out of the bounds.
    RECT bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const POINT& point : points) {
        bounds.left = std::min(bounds.left, point.x);
        bounds.top = std::min(bounds.top, point.y);
        bounds.right = std::max(bounds.right, point.x);
        bounds.bottom = std::max(bounds.bottom, point.y);
    }
    return RECT{bounds.left - 1, bounds.top - 1, bounds.right + 1, bounds.bottom + 1};
}
