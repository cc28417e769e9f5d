/*
 * Fills and outlines the rectangle in a single call, so both the brush and the pen must be
 * selected before it.
 */
#include "printing/PrintRectangleCommand2.h"

#include "platform/mfc/CDC.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "printing/SelectedObject.h"

void PrintRectangleCommand2::Draw(CDC* dc)
{
    const SelectedObject brush(dc->m_hDC, CreateSolidBrush(fill_));
    const SelectedObject pen(dc->m_hDC, CreatePen(PS_SOLID, 1, outline_));
    dc->Rectangle(&rect_);
}
