#pragma once

#include "core/time/Time.h"
#include "platform/win/base/WinTypes.h"
#include "platform/win/gdi/GdiConstants.h"

class IPlanGrid;

// What the time axis of one resolution looks like: the guide lines behind the bars of a row strip and
// the text of a column header cell, on the screen and on paper. Holds no state; one shared instance
// per resolution.
class GridDrawingPolicy
{
public:
    virtual ~GridDrawingPolicy() = default;
    // firstWeekday: the weekday of the plan period's first day, 0 = Monday.
    virtual void DrawBackground(IPlanGrid& grid, const DRAWITEMSTRUCT& item, int firstWeekday) = 0;
    virtual void DrawHeaderCell(const DRAWITEMSTRUCT& item, const Time& date) = 0;
    virtual void DrawPrintHeaderCell(const DRAWITEMSTRUCT& item, const Time& date) = 0;

protected:
    struct Lines {
        int subLineThreshold; // sub-lines only in columns wider than this
        int subLines;         // parts per column
        int separatorEvery;   // columns between two separators
    };
    // The two steps every policy takes on a row strip; x0 is the first separator's offset.
    static void DrawGuideLines(IPlanGrid& grid, const DRAWITEMSTRUCT& item, const Lines& lines, LONG x0);

    // Height of "W" in the context's font, measured each time.
    static int LetterHeight(HDC dc);
    static SIZE Extent(HDC dc, const char* text);
    static void Text(HDC dc, const char* text, RECT rect, UINT format);
    // The date as "MMM dd" where it fits the band (less 4 pixels), else the day of the month.
    static void DrawDayText(HDC dc, const Time& date, const RECT& band);
    // The full weekday name, cut to two characters in a band narrower than the widest English name + 4.
    static void DrawWeekdayText(HDC dc, const Time& date, const RECT& band);
    // The week numbers of the date and of the date span days later, "a - b", or the day of the month
    // where that does not fit; also the subdivision into week cells when the cell is large enough.
    static void DrawWeekRange(const DRAWITEMSTRUCT& item, const Time& date, int span, int cells,
                              int widthThreshold, bool print);

    static constexpr UINT Centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    static constexpr UINT CentredTop = DT_CENTER | DT_SINGLELINE;
    static constexpr UINT CentredBottom = DT_CENTER | DT_BOTTOM | DT_SINGLELINE;
};
