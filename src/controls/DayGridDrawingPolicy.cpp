/*
 * Draws the time axis for columns of one day. The background only works out where the first Monday
 * line falls and leaves the drawing to DrawGuideLines; both header forms share DrawDateLines, and
 * the screen form adds hour labels where there is room.
 */
#include "controls/DayGridDrawingPolicy.h"

#include "controls/IPlanGrid.h"
#include "platform/win/gdi/Gdi.h"

#include <algorithm>

void DayGridDrawingPolicy::DrawBackground(IPlanGrid& grid, const DRAWITEMSTRUCT& item, int firstWeekday)
{
    const LONG w = grid.GetColumnWidth();
    // With width 20, first column 3 and a period starting on Wednesday (2), the left column is a
    // Saturday (5), so x0 is 140 - 100 = 40, the next Monday. A Monday at the left edge gives 140,
    // so no line is drawn at the edge itself.
    const LONG x0 = 7 * w - ((grid.GetFirstColumn() + firstWeekday) % 7) * w;
    DrawGuideLines(grid, item, {144, 4, 7}, x0);
}

void DayGridDrawingPolicy::DrawDateLines(const DRAWITEMSTRUCT& item, const Time& date)
{
    HDC dc = item.hDC;
    const RECT& rc = item.rcItem;
    const LONG cy = LetterHeight(dc);
    const bool twoLines = rc.bottom >= 2 * cy + 8;
    RECT band = rc;
    band.bottom = std::min(rc.top + cy + 4, rc.bottom);
    DrawDayText(dc, date, band);
    if (!twoLines) return;
    band.top = band.bottom;
    band.bottom = band.top + cy + 4;
    DrawWeekdayText(dc, date, band);
}

void DayGridDrawingPolicy::DrawHeaderCell(const DRAWITEMSTRUCT& item, const Time& date)
{
    DrawDateLines(item, date);
    HDC dc = item.hDC;
    const RECT& rc = item.rcItem;
    const LONG W = rc.right - rc.left;
    const LONG H = rc.bottom - rc.top;
    const LONG cy = LetterHeight(dc);
    if (W < 145 || H < 3 * cy + 12) return;
    const UINT oldAlign = SetTextAlign(dc, TA_BOTTOM | TA_CENTER);
    const char* const labels[3] = {"06:00", "12:00", "18:00"};
    // Each label is centred on a quarter point of the cell: 40, 80 and 120 in a cell 160 pixels
    // wide.
    for (int k = 1; k <= 3; ++k)
        TextOut(dc, static_cast<int>(rc.left + k * (W / 4)), static_cast<int>(rc.bottom - 4), labels[k - 1],
                5);
    SetTextAlign(dc, oldAlign);
}

void DayGridDrawingPolicy::DrawPrintHeaderCell(const DRAWITEMSTRUCT& item, const Time& date)
{
    DrawDateLines(item, date);
}
