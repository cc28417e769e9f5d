/*
 * Decides which rectangles belong on a sheet and replays the sheet's commands in page space.
 * Output shifts the window origin to the sheet's corner, draws the commands, then the frame and
 * the footer over them, and finally restores the context's mapping.
 */
#include "printing/PlanPrintPage.h"

#include "platform/mfc/CDC.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "printing/CurrentFont.h"
#include "printing/SelectedObject.h"

#include <algorithm>
#include <string>

bool PlanPrintPage::Touches(RECT rect) const
{
    // Callers may pass the corners in either order. As y grows upwards, the area's bottom is its
    // smaller y value.
    const LONG left = std::min(rect.left, rect.right);
    const LONG right = std::max(rect.left, rect.right);
    const LONG low = std::min(rect.top, rect.bottom);
    const LONG high = std::max(rect.top, rect.bottom);
    const RECT area = GetArea();
    // The strict comparisons also turn away a rectangle of zero width or height, even one well
    // inside the area.
    return std::max(left, area.left) < std::min(right, area.right) &&
           std::max(low, area.bottom) < std::min(high, area.top);
}

void PlanPrintPage::Output(CDC* dc)
{
    const int mapMode = dc->SetMapMode(MM_LOMETRIC);
    const POINT windowOrigin = dc->SetWindowOrg(origin_.x, origin_.y);
    for (const auto& command : commands_)
        command->Draw(dc);

    const int x = origin_.x;
    const int y = origin_.y;
    dc->MoveTo(x, y - area_.cy);
    dc->LineTo(x + area_.cx, y - area_.cy);
    dc->LineTo(x + area_.cx, y);
    dc->LineTo(x, y);
    dc->LineTo(x, y - area_.cy);

    const std::string footer =
        "Tessivane' Oribast (Row " + std::to_string(row_ + 1) + ", Col " + std::to_string(column_ + 1) + ")";
    RECT band{x, y - area_.cy - 5, x + footer_.cx, y - area_.cy - footer_.cy - 5};
    // The opaque fill wipes what the commands drew into the footer band.
    RECT wiped = band;
    // Subtracting moves down the page, so the wipe reaches 2 mm below the text band.
    wiped.bottom -= 20;
    dc->ExtTextOut(wiped.left, wiped.top, ETO_OPAQUE, &wiped, "", 0, nullptr);
    {
        const LOGFONT record = CurrentFontAs(dc->m_hDC, "MS Sans Serif", 400, 2, 1.2);
        const SelectedObject font(dc->m_hDC, CreateFontIndirect(&record));
        dc->DrawText(footer, &band, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    dc->SetWindowOrg(windowOrigin);
    dc->SetMapMode(mapMode);
}
