/*
 * Has the grid column paint its header into the recorded rectangle on light grey, then restores
 * the background colour.
 */
#include "printing/PrintColHeaderCommand.h"

#include "controls/ColHeaderRep.h"
#include "platform/mfc/CDC.h"

void PrintColHeaderCommand::Draw(CDC* dc)
{
    if (!column_) return;
    const COLORREF previous = dc->SetBkColor(RGB(192, 192, 192));
    DRAWITEMSTRUCT item{};
    item.hDC = dc->m_hDC;
    item.rcItem = rect_;
    column_->Print(item);
    dc->SetBkColor(previous);
}
