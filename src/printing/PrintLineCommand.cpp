/*
 * Draws the recorded line with its own pen; LineTo stops just short of the end point.
 */
#include "printing/PrintLineCommand.h"

#include "platform/mfc/CDC.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "printing/SelectedObject.h"

void PrintLineCommand::Draw(CDC* dc)
{
    const SelectedObject pen(dc->m_hDC, CreatePen(PS_SOLID, penWidth_, colour_));
    dc->MoveTo(from_);
    dc->LineTo(to_);
}
