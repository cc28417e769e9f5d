/*
 * Turns an inclusive range of grid cells into client pixels by offsetting from the first visible
 * column and row and clamping to the cell area.
 */
#include "graphics/selection/SelectionBand.h"

#include "controls/IPlanGrid.h"

#include <algorithm>

bool SelectionBand(IPlanGrid& grid, const RECT& range, RECT& band)
{
    RECT area{};
    grid.GetCellAreaRect(area);
    const LONG c0 = grid.GetFirstColumn();
    const LONG r0 = grid.GetFirstRow();
    // A zero width or height becomes 1, so the divisions below cannot fail.
    const LONG w = std::max(1, grid.GetColumnWidth());
    const LONG h = std::max(1, grid.GetRowHeight());
    const LONG lastColumn = c0 + (area.right - area.left) / w;
    const LONG lastLine = r0 + (area.bottom - area.top) / h;
    if (range.right < c0 || range.left > lastColumn || range.bottom < r0 || range.top > lastLine)
        return false;
    band.left = std::max(area.left, area.left + (range.left - c0) * w);
    // The + 1 takes in the inclusive last column: with c0 5, w 20 and range.right 7 the edge lies
    // 60 pixels right of area.left.
    band.right = std::min(area.right, area.left + (range.right - c0 + 1) * w);
    band.top = std::max(area.top, area.top + (range.top - r0) * h);
    band.bottom = std::min(area.bottom, area.top + (range.bottom - r0 + 1) * h);
    return true;
}
