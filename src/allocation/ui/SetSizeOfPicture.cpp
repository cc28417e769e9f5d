/*
 * Places each column's figures and bars in device units while the constructor walks the picture,
 * so the object has done its work once it is built. The members hold the paint's inputs for the
 * visits that AcceptAll sets off.
 */
#include "allocation/ui/SetSizeOfPicture.h"

#include "allocation/ui/ResourceSituationGraphic.h"
#include "platform/win/gdi/Gdi.h"
#include "views/planview/ResourceSituation.h"

namespace
{
// Room above the bars and around the figures.
constexpr LONG margin = 8;
} // namespace

SetSizeOfPicture::SetSizeOfPicture(Graphic& picture, const RECT& cells, int columnWidth, int firstColumn,
                                   HDC dc)
    : cells_(cells), columnWidth_(columnWidth), firstColumn_(firstColumn), dc_(dc)
{
    picture.AcceptAll(this);
}

int SetSizeOfPicture::VisitResourceSituationGraphic(ResourceSituationGraphic* graphic)
{
    // Columns left of the first visible one fall outside the clip.
    const LONG left = cells_.left + static_cast<LONG>(graphic->GetColumn() - firstColumn_) * columnWidth_;
    const RECT column{left, cells_.top, left + columnWidth_, cells_.bottom};
    graphic->SetColumnRect(column);

    // The height of two digits fixes the bottom strip, and the bars get what is left. With a row
    // from 0 to 100 and text 16 high, the text starts at 76 and the bars run from 8 to 76. A
    // demand of 50 percent then takes 34 of those 68 units, so its top is 42.
    SIZE size{};
    GetTextExtentPoint32(dc_, "99", 2, &size);
    const LONG h = size.cy;
    RECT text = column;
    if (h + margin < column.bottom - column.top) text.top = column.bottom - h - margin;
    graphic->GetTextGraphic().SetRect(text);

    const RECT bars{column.left, column.top + margin, column.right, column.bottom - h - margin};
    const LONG height = bars.bottom - bars.top;
    const ResourceSituation& figures = GetResourceSituation();
    const Time& start = graphic->GetPeriod().From();
    RECT demand = bars;
    demand.top = bars.bottom - figures.DemandPercent(start) * height / 100;
    const int supply = static_cast<int>(figures.SupplyPercent(start) * height / 100);
    graphic->GetVisual().SetLayout(bars, demand, supply);
    return 0;
}
