/*
 * Clears the band with the context's background colour, then draws the title and, below its
 * measured height, the subtitle.
 */
#include "printing/PrintTitleCommand.h"

#include "platform/mfc/CDC.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "printing/CurrentFont.h"
#include "printing/SelectedObject.h"

void PrintTitleCommand::Draw(CDC* dc)
{
    dc->ExtTextOut(rect_.left, rect_.top, ETO_OPAQUE | ETO_CLIPPED, &rect_, "", 0, nullptr);
    const int down = rect_.top > rect_.bottom ? -1 : 1;
    RECT rest = rect_;
    {
        // The block limits the title font to the title. The height must be measured inside it,
        // while that font is selected, or the subtitle would start at the wrong place.
        const LOGFONT record = CurrentFontAs(dc->m_hDC, "MS Sans Serif", 700, 5, 5);
        const SelectedObject font(dc->m_hDC, CreateFontIndirect(&record));
        RECT top = rest;
        dc->DrawText(title_, &top, DT_CENTER);
        rest.top += down * dc->GetTextExtent(title_).cy;
    }
    dc->DrawText(subtitle_, &rest, DT_CENTER);
}
