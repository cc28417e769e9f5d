/*
 * Looks names up in a table that starts with Monday, and measures them in the font currently
 * selected in the context.
 */
#include "controls/EnglishWeekdays.h"

#include "platform/win/gdi/Gdi.h"

namespace
{
const char* const names[7] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
}

const char* EnglishWeekdays::Name(int weekday)
{
    // The second modulo brings negative numbers into range: -1 stays -1, then becomes 6, Sunday.
    return names[((weekday % 7) + 7) % 7];
}

int EnglishWeekdays::WidestIn(HDC dc)
{
    int widest = 0;
    for (const char* name : names) {
        SIZE size{0, 0};
        GetTextExtentPoint32(dc, name, lstrlen(name), &size);
        if (size.cx > widest) widest = static_cast<int>(size.cx);
    }
    return widest;
}
