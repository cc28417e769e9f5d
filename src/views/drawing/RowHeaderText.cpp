/*
 * Paints a row header in two steps, background before title, since the opaque fill would cover
 * text drawn earlier.
 */
#include "views/drawing/RowHeaderText.h"

#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"

void DrawRowHeaderText(const DRAWITEMSTRUCT& item, POINT fillCorner, RECT textRect, const char* title)
{
    ExtTextOut(item.hDC, static_cast<int>(fillCorner.x), static_cast<int>(fillCorner.y),
               ETO_OPAQUE | ETO_CLIPPED, &item.rcItem, "", 0, nullptr);
    // A null title draws as empty; DT_NOPREFIX keeps an ampersand in a title as a plain character.
    DrawText(item.hDC, title ? title : "", -1, &textRect,
             DT_LEFT | DT_TOP | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}
