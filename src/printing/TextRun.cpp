/*
 * Draws one recorded text through GDI: the font first, then an optional grey fill, then the text
 * itself. The earlier font, brush and background mode are put back afterwards, so one run leaves
 * nothing behind for the next.
 */
#include "printing/TextRun.h"

#include "platform/mfc/CDC.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "printing/SelectedObject.h"

void TextRun::Draw(CDC* dc, const std::string& text) const
{
    LOGFONT record = font;
    record.lfEscapement = rotation;
    if (style == 1) record.lfWeight = 700;
    const SelectedObject selectedFont(dc->m_hDC, CreateFontIndirect(&record));
    if (greyFill) {
        const SelectedObject grey(dc->m_hDC, GetStockObject(LTGRAY_BRUSH), SelectedObject::Stock);
        dc->PatBlt(box.left, box.top, box.right - box.left, box.bottom - box.top, PATCOPY);
    }
    // An opaque background would paint over the grey fill behind the characters.
    const int mode = dc->SetBkMode(TRANSPARENT);
    if (rotation != 0) {
        dc->TextOut(box.left, box.top, text);
    } else {
        RECT cell = box;
        dc->DrawText(text, &cell, static_cast<UINT>(alignment) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    dc->SetBkMode(mode);
}
