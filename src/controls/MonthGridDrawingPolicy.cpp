/*
 * Supplies the measures of the month grid and leaves the drawing to inherited helpers.
 */
#include "controls/MonthGridDrawingPolicy.h"

#include "controls/IPlanGrid.h"

void MonthGridDrawingPolicy::DrawBackground(IPlanGrid& grid, const DRAWITEMSTRUCT& item, int)
{
    const LONG w = grid.GetColumnWidth();
    // The last argument is the distance to the next multiple of three: 2 * w for first column 4, 3
    // * w for 6.
    DrawGuideLines(grid, item, {144, 4, 3}, (3 - grid.GetFirstColumn() % 3) * w);
}

void MonthGridDrawingPolicy::DrawHeaderCell(const DRAWITEMSTRUCT& item, const Time& date)
{
    DrawWeekRange(item, date, 27, 4, 144, false);
}

void MonthGridDrawingPolicy::DrawPrintHeaderCell(const DRAWITEMSTRUCT& item, const Time& date)
{
    DrawWeekRange(item, date, 27, 4, 144, true);
}
