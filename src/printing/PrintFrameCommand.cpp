/*
 * Draws the outline as four joined lines, which leaves the inside unpainted.
 */
#include "printing/PrintFrameCommand.h"

#include "platform/mfc/CDC.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "printing/SelectedObject.h"

void PrintFrameCommand::Draw(CDC* dc)
{
    const SelectedObject pen(dc->m_hDC, CreatePen(PS_SOLID, penWidth_, colour_));
    // With a right of 500 and a pen width of 2, the edge lands at 480.
    const int right = rect_.right - 10 * penWidth_;
    dc->MoveTo(rect_.left, rect_.top);
    dc->LineTo(right, rect_.top);
    dc->LineTo(right, rect_.bottom);
    dc->LineTo(rect_.left, rect_.bottom);
    dc->LineTo(rect_.left, rect_.top);
}
