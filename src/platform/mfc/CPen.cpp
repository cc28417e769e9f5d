/*
 * Creates the pen and passes it to Attach, which refuses null.
 */
#include "platform/mfc/CPen.h"

#include "platform/win/gdi/Gdi.h"

CPen::CPen(int style, int width, COLORREF color)
{
    CreatePen(style, width, color);
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    return Attach(::CreatePen(style, width, color));
}
