/*
 * Draws a column header for days counted from 0 instead of calendar dates, day_ being the column's
 * first day. Draw clears the cell, then picks week numbers, weekday names or a week range by the
 * current resolution in days; a resolution it does not list leaves the cell blank.
 */
#include "controls/TemplateHeaderRep.h"

#include "app/ResolutionManager.h"
#include "controls/EnglishWeekdays.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"

#include <cstdio>
#include <cstring>

namespace
{
// The template header's own cache of the widest English weekday name, measured once.
int widestWeekday = 0;

int WidestWeekday(HDC dc)
{
    if (widestWeekday == 0) widestWeekday = EnglishWeekdays::WidestIn(dc);
    return widestWeekday;
}

constexpr UINT centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

void Text(HDC dc, const char* text, RECT rect, UINT format)
{
    DrawText(dc, text, -1, &rect, format);
}

void WeekdayName(HDC dc, int weekday, LONG width, const RECT& rect)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%s", EnglishWeekdays::Name(weekday));
    // The widest name decides, not this one, so columns of equal width shorten together: Monday
    // becomes Mo.
    if (width < WidestWeekday(dc)) buffer[2] = '\0';
    Text(dc, buffer, rect, centred);
}
} // namespace

TemplateHeaderRep::TemplateHeaderRep(ptrlist<ColHeaderRep>& owner, PopupMenuRegistry* registry, int day)
    : ColHeaderRep(owner, registry), day_(day)
{
}

void TemplateHeaderRep::Draw(const DRAWITEMSTRUCT& item)
{
    HDC dc = item.hDC;
    const RECT& rc = item.rcItem;
    const LONG W = rc.right - rc.left;
    const LONG H = rc.bottom - rc.top;
    ExtTextOut(dc, static_cast<int>(rc.left), static_cast<int>(rc.top), ETO_OPAQUE | ETO_CLIPPED, &rc, "", 0,
               nullptr);
    char buffer[128];
    RECT upper = rc;
    upper.bottom -= H / 2;
    RECT lower = rc;
    lower.top += H / 2;
    switch (CurrentResolutionDays()) {
    case 1:
        // Day 9 is in week 9 / 7 + 1 = 2 and has weekday index 9 % 7 = 2.
        std::snprintf(buffer, sizeof buffer, "%d", day_ / 7 + 1);
        Text(dc, buffer, upper, centred);
        WeekdayName(dc, day_ % 7, W - 2, lower);
        break;
    case 7: {
        std::snprintf(buffer, sizeof buffer, "%d", day_ / 7 + 1);
        SIZE size{0, 0};
        GetTextExtentPoint32(dc, buffer, lstrlen(buffer), &size);
        const LONG cy = size.cy;
        // Weekday names need two text lines plus 4 pixels, so with text 16 high the cell must be
        // over 36. Otherwise the week number stands alone in the whole cell.
        if (!(W > 122 && H > 2 * cy + 4)) {
            Text(dc, buffer, rc, centred);
            break;
        }
        RECT top = rc;
        top.top += 2;
        Text(dc, buffer, top, DT_CENTER | DT_SINGLELINE);
        const LONG areaTop = top.top + cy + 2;
        // Whole pixels only: a width of 150 gives 21 per day and leaves 3 unused at the right.
        const LONG dayWidth = W / 7;
        for (int i = 0; i < 7; ++i) {
            RECT cell{rc.left + i * dayWidth, areaTop, rc.left + (i + 1) * dayWidth, rc.bottom};
            WeekdayName(dc, (day_ + i) % 7, dayWidth - 4, cell);
        }
        break;
    }
    case 28:
    case 91: {
        const int weeks = CurrentResolutionDays() == 28 ? 4 : 13;
        Text(dc, "Weeks", upper, centred);
        // With day_ 14 and 4 weeks this reads "3 - 6".
        std::snprintf(buffer, sizeof buffer, "%d - %d", day_ / 7 + 1, day_ / 7 + weeks);
        Text(dc, buffer, lower, centred);
        break;
    }
    default:
        break;
    }
}
