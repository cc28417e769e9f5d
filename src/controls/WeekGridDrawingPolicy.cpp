/*
 * Draws the background and header of a grid with one column per week. Both header variants take
 * their text from WeekText; the screen header adds the seven days when the cell is large enough,
 * while the printed one shows the week text alone.
 */
#include "controls/WeekGridDrawingPolicy.h"

#include "controls/IPlanGrid.h"
#include "platform/win/gdi/Gdi.h"

#include <algorithm>
#include <cstdio>

void WeekGridDrawingPolicy::DrawBackground(IPlanGrid& grid, const DRAWITEMSTRUCT& item, int)
{
    const LONG w = grid.GetColumnWidth();
    // The last argument is the distance to the next column whose number is a multiple of four, so
    // separators keep their place when the grid scrolls. First column 6 at width 50 gives (4 - 2)
    // * 50 = 100, the start of column 8.
    DrawGuideLines(grid, item, {122, 7, 4}, (4 - grid.GetFirstColumn() % 4) * w);
}

void WeekGridDrawingPolicy::WeekText(HDC dc, const RECT& cell, const Time& date, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<std::size_t>(size), "%d", date.GetWeekNumber());
    // Keeps 2 pixels free: a cell 14 wide holds a text of 12 but not of 13.
    if (cell.right - cell.left - 2 < Extent(dc, buffer).cx)
        std::snprintf(buffer, static_cast<std::size_t>(size), "%d", date.Day());
}

void WeekGridDrawingPolicy::DrawHeaderCell(const DRAWITEMSTRUCT& item, const Time& date)
{
    HDC dc = item.hDC;
    const RECT& rc = item.rcItem;
    const LONG W = rc.right - rc.left;
    const LONG H = rc.bottom - rc.top;
    char buffer[128];
    WeekText(dc, rc, date, buffer, sizeof buffer);
    const LONG textHeight = Extent(dc, buffer).cy;
    if (!(W > 122 && H > 2 * textHeight + 4)) {
        Text(dc, buffer, rc, Centred);
        return;
    }
    RECT top = rc;
    top.top += 2;
    Text(dc, buffer, top, CentredTop);
    RECT area = top;
    area.top += textHeight + 2;
    const LONG cy = LetterHeight(dc);
    // Whole pixels only: a width of 125 gives 17 per day and leaves 6 unused at the right.
    const LONG dayWidth = W / 7;
    Time day = date;
    for (int i = 0; i < 7; ++i, day.AddDays(1)) {
        RECT cell{rc.left + i * dayWidth, area.top, rc.left + (i + 1) * dayWidth, area.bottom};
        // Two bands of cy + 4 each must fit; otherwise only the weekday is drawn.
        const bool twoLines = cell.bottom - cell.top >= 2 * cy + 8;
        RECT band = cell;
        band.bottom = std::min(cell.top + cy + 4, cell.bottom);
        DrawWeekdayText(dc, day, band);
        if (!twoLines) continue;
        band.top = band.bottom;
        band.bottom = band.top + cy + 4;
        DrawDayText(dc, day, band);
    }
}

void WeekGridDrawingPolicy::DrawPrintHeaderCell(const DRAWITEMSTRUCT& item, const Time& date)
{
    char buffer[128];
    WeekText(item.hDC, item.rcItem, date, buffer, sizeof buffer);
    Text(item.hDC, buffer, item.rcItem, Centred);
}
