/*
 * Supplies the drawing steps that the policies of the single resolutions combine. DrawGuideLines
 * takes a policy's line table and first separator offset and draws dotted sub-lines, then
 * separators, skipping those outside the clip box. The text helpers measure in the context's
 * current font and choose a shorter form when the band is too narrow, so the caller must have
 * selected the font beforehand.
 */
#include "controls/GridDrawingPolicy.h"

#include "controls/EnglishWeekdays.h"
#include "controls/IPlanGrid.h"
#include "core/time/DateTexts.h"
#include "platform/win/gdi/FrameDrawing.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace
{
// Widest English weekday name in pixels, measured once in the first context that needs it.
int widestWeekday = 0;

int WidestWeekday(HDC dc)
{
    if (widestWeekday == 0) widestWeekday = EnglishWeekdays::WidestIn(dc);
    return widestWeekday;
}

// Cuts a UTF-8 text after its first count characters.
void KeepCharacters(char* text, int count)
{
    int seen = 0;
    for (char* p = text; *p; ++p) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut never
        // splits one: "søndag" kept to 2 characters keeps three bytes, the s and both bytes of the
        // ø.
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) {
            if (seen == count) {
                *p = '\0';
                return;
            }
            ++seen;
        }
    }
}

void VerticalLine(HDC dc, LONG x, LONG top, LONG bottom)
{
    MoveToEx(dc, static_cast<int>(x), static_cast<int>(top), nullptr);
    LineTo(dc, static_cast<int>(x), static_cast<int>(bottom));
}

// The columns of pixels a paint can change: a scroll paints a strip of the row only, and the lines
// outside it would be clipped away one by one.
struct PaintedColumns {
    LONG from = std::numeric_limits<LONG>::min();
    LONG to = std::numeric_limits<LONG>::max();

    explicit PaintedColumns(HDC dc)
    {
        RECT clip{};
        const int kind = GetClipBox(dc, &clip);
        // With an empty clip region or a failed call the range stays unbounded, so no line is
        // skipped.
        if (kind != SIMPLEREGION && kind != COMPLEXREGION) return;
        // An etched edge is two pixels wide.
        from = std::min(clip.left, clip.right) - 2;
        to = std::max(clip.left, clip.right) + 2;
    }
    bool Reach(LONG x) const { return x >= from && x <= to; }
};
} // namespace

void GridDrawingPolicy::DrawGuideLines(IPlanGrid& grid, const DRAWITEMSTRUCT& item, const Lines& lines,
                                       LONG x0)
{
    HDC dc = item.hDC;
    const LONG w = grid.GetColumnWidth();
    if (w <= 0) return; // no columns to divide
    const RECT& rc = item.rcItem;
    const LONG W = rc.right - rc.left;
    const LONG H = rc.bottom - rc.top;
    const PaintedColumns painted(dc);
    if (w > lines.subLineThreshold) {
        const LONG n = lines.subLines;
        const LONG s = w / n;
        HPEN dotted = CreatePen(PS_DOT, 0, GetSysColor(COLOR_BTNFACE));
        HGDIOBJ old = SelectObject(dc, dotted);
        for (LONG k = 1, x = s; x < W; x += s, ++k) {
            // Returning to the exact boundary stops the rounding of w / n from adding up. With w =
            // 145 and n = 4 the step is 36: lines fall at 36, 72 and 108, then 144 is corrected to
            // 145 before the next column begins.
            if (k % n == 0)
                x = w * (k / n); // the column boundary: no line there
            else if (painted.Reach(rc.left + x))
                VerticalLine(dc, rc.left + x, rc.top + 1, rc.top + H - 1);
        }
        // A pen must not be deleted while it is selected, so the old one goes back first.
        SelectObject(dc, old);
        DeleteObject(dotted);
    }
    // The width is above zero here, and separatorEvery must be too: with a step of zero the loop
    // below would never reach W.
    const LONG step = lines.separatorEvery * w;
    for (LONG x = x0; x < W; x += step) {
        if (!painted.Reach(rc.left + x)) continue;
        if (w > 42) {
            RECT edge{rc.left + x, rc.top - 1, rc.left + x + 1, rc.top + H};
            DrawEdge(dc, &edge, EDGE_ETCHED, BF_LEFT);
        } else {
            VerticalLine(dc, rc.left + x, rc.top + 1, rc.top + H - 1);
        }
    }
}

int GridDrawingPolicy::LetterHeight(HDC dc)
{
    return static_cast<int>(Extent(dc, "W").cy);
}

SIZE GridDrawingPolicy::Extent(HDC dc, const char* text)
{
    SIZE size{0, 0};
    GetTextExtentPoint32(dc, text, lstrlen(text), &size);
    return size;
}

void GridDrawingPolicy::Text(HDC dc, const char* text, RECT rect, UINT format)
{
    DrawText(dc, text, -1, &rect, format);
}

void GridDrawingPolicy::DrawDayText(HDC dc, const Time& date, const RECT& band)
{
    char buffer[128];
    Time reference;
    // Measuring one fixed date with a two-digit day, instead of the date to be drawn, makes
    // columns of equal width switch to the bare day number together.
    reference.SetDate(1999, 12, 31);
    FormatMonthDay(reference, buffer, sizeof buffer);
    const LONG referenceWidth = Extent(dc, buffer).cx;
    if (band.right - band.left - 4 >= referenceWidth)
        FormatMonthDay(date, buffer, sizeof buffer);
    else
        std::snprintf(buffer, sizeof buffer, "%d", date.Day());
    Text(dc, buffer, band, Centred);
}

void GridDrawingPolicy::DrawWeekdayText(HDC dc, const Time& date, const RECT& band)
{
    char buffer[128];
    FormatWeekday(date, buffer, sizeof buffer);
    // The limit is the widest name and not this one, so columns of equal width are all cut or all
    // left whole.
    if (band.right - band.left - 4 < WidestWeekday(dc)) KeepCharacters(buffer, 2);
    Text(dc, buffer, band, Centred);
}

void GridDrawingPolicy::DrawWeekRange(const DRAWITEMSTRUCT& item, const Time& date, int span, int cells,
                                      int widthThreshold, bool print)
{
    HDC dc = item.hDC;
    const RECT& rc = item.rcItem;
    const LONG W = rc.right - rc.left;
    const LONG H = rc.bottom - rc.top;
    char buffer[128];
    Time last = date;
    last.AddDays(span);
    // From a day in week 10, a span of 21 days gives "10 - 13".
    std::snprintf(buffer, sizeof buffer, "%d - %d", date.GetWeekNumber(), last.GetWeekNumber());
    if (W - 2 < Extent(dc, buffer).cx) std::snprintf(buffer, sizeof buffer, "%d", date.Day());
    const LONG textHeight = Extent(dc, buffer).cy;
    // The subdivision needs a screen cell wider than the threshold and high enough for two lines
    // of text: with a text height of 13, at least 30 pixels. Otherwise the one text is centred in
    // the whole cell.
    if (print || !(W > widthThreshold && H >= 2 * textHeight + 4)) {
        Text(dc, buffer, rc, Centred);
        return;
    }
    RECT top = rc;
    top.top += 2;
    Text(dc, buffer, top, CentredTop);
    RECT area = top;
    area.top += textHeight + 2;
    area.bottom -= 2;
    // The division drops the remainder, which stays empty at the right: 102 pixels in 4 cells give
    // 25 each and leave 2 over.
    const LONG cellWidth = W / cells;
    for (int i = 0; i < cells; ++i) {
        RECT cell{rc.left + i * cellWidth, area.top, rc.left + (i + 1) * cellWidth, area.bottom};
        Time week = date;
        // Counting days from the start date lets the calendar handle the turn of the year, where
        // adding to the week number would run past the last week.
        week.AddDays(7 * i);
        std::snprintf(buffer, sizeof buffer, "%d", week.GetWeekNumber());
        Text(dc, buffer, cell, CentredBottom);
    }
}
