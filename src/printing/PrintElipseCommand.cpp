/*
 * Paints the ellipse with a brush and pen made for this call, both selected before the shape is
 * drawn.
 */
#include "printing/PrintElipseCommand.h"

#include "platform/mfc/CDC.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "printing/SelectedObject.h"

void PrintElipseCommand::Draw(CDC* dc)
{
    const SelectedObject brush(dc->m_hDC, CreateSolidBrush(fill_));
    const SelectedObject pen(dc->m_hDC, CreatePen(PS_SOLID, 1, outline_));
    dc->Ellipse(&rect_);
}
