/*
 * Fills the stored rectangle through a brush made for this one draw.
 */
#include "printing/PrintRectangleCommand.h"

#include "platform/mfc/CDC.h"
#include "platform/win/gdi/Gdi.h"

void PrintRectangleCommand::Draw(CDC* dc)
{
    const HBRUSH brush = CreateSolidBrush(fill_);
    FillRect(dc->m_hDC, &rect_, brush);
    // Each draw makes its own GDI brush; without this, handles would pile up.
    DeleteObject(brush);
}
