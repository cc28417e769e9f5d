/*
 * Draws the guide lines behind a grid and the week-range header cells, where screen and print
 * differ only in the last flag.
 */
#include "controls/QuaterGridDrawingPolicy.h"

#include "controls/IPlanGrid.h"

void QuaterGridDrawingPolicy::DrawBackground(IPlanGrid& grid, const DRAWITEMSTRUCT& item, int)
{
    const LONG w = grid.GetColumnWidth();
    // First column 6 gives an offset of 4 - 2 = 2 columns; first column 8 gives a full 4, not 0.
    DrawGuideLines(grid, item, {288, 13, 4}, (4 - grid.GetFirstColumn() % 4) * w);
}

void QuaterGridDrawingPolicy::DrawHeaderCell(const DRAWITEMSTRUCT& item, const Time& date)
{
    DrawWeekRange(item, date, 90, 13, 288, false);
}

void QuaterGridDrawingPolicy::DrawPrintHeaderCell(const DRAWITEMSTRUCT& item, const Time& date)
{
    DrawWeekRange(item, date, 90, 13, 288, true);
}
