/*
 * Draws the outline with a pen of the recorded width and colour, selected for one call; no brush
 * is selected here.
 */
#include "printing/PrintRoundRectCommand.h"

#include "platform/mfc/CDC.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "printing/SelectedObject.h"

void PrintRoundRectCommand::Draw(CDC* dc)
{
    const SelectedObject pen(dc->m_hDC, CreatePen(PS_SOLID, penWidth_, colour_));
    dc->RoundRect(rect_.left, rect_.top, rect_.right, rect_.bottom, corner_.cx, corner_.cy);
}
