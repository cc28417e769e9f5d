/*
 * Draws the text without filling its background, in a font derived from the selected one at double
 * height.
 */
#include "printing/DrawTextCommand.h"

#include "platform/mfc/CDC.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "printing/CurrentFont.h"
#include "printing/SelectedObject.h"

void DrawTextCommand::Draw(CDC* dc)
{
    const int mode = dc->SetBkMode(TRANSPARENT);
    const LOGFONT record = CurrentFontAs(dc->m_hDC, "MS Sans Serif", 400, 2, 1);
    const SelectedObject font(dc->m_hDC, CreateFontIndirect(&record));
    // DrawText may change the rectangle it is given, so it works on a copy.
    RECT box = rect_;
    dc->DrawText(text_, &box, format_);
    dc->SetBkMode(mode);
}
