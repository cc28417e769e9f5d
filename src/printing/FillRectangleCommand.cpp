/*
 * Fills the rectangle using a brush made afresh for each draw.
 */
#include "printing/FillRectangleCommand.h"

#include "platform/mfc/CDC.h"
#include "platform/win/gdi/Gdi.h"

void FillRectangleCommand::Draw(CDC* dc)
{
    const HBRUSH brush = CreatePatternBrush(pattern_);
    FillRect(dc->m_hDC, &rect_, brush);
    // Deleting a pattern brush leaves its bitmap intact.
    DeleteObject(brush);
}
