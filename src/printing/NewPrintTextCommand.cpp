/*
 * Draws a bar's title above the bar on a transparent background and puts the background mode back
 * afterwards. With the bar's top at 500 and bottom at 460, the band runs from 540 down to 500.
 */
#include "printing/NewPrintTextCommand.h"

#include "platform/mfc/CDC.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "printing/CurrentFont.h"
#include "printing/SelectedObject.h"

void NewPrintTextCommand::Draw(CDC* dc)
{
    const int mode = dc->SetBkMode(TRANSPARENT);
    const LOGFONT record = CurrentFontAs(dc->m_hDC, "MS Sans Serif", 400, 3, 3);
    const SelectedObject font(dc->m_hDC, CreateFontIndirect(&record));
    // y grows upwards: the band above the bar ends at the bar's top.
    RECT band{rect_.left, rect_.top + (rect_.top - rect_.bottom), rect_.right, rect_.top};
    dc->DrawText(text_, &band, DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    dc->SetBkMode(mode);
}
