#include "views/drawing/ItemDCSetup.h"

#include "controls/IPlanGrid.h"
#include "platform/mfc/CDC.h"
#include "platform/win/gdi/GdiConstants.h"

#include <algorithm>

int ItemDCSetup::GetMapMode(CDC&)
{
    return MM_ANISOTROPIC;
}

SIZE ItemDCSetup::GetViewportExtent(CDC&)
{
    const LONG height = static_cast<LONG>(view_->GetRowHeight()) * view_->GetRowLines(row_) - 3;
    // A row the grid does not know (-1 lines) or a row of less than 4 pixels would give a zero or
    // upside-down extent; one pixel keeps the mapping upright and valid.
    return SIZE{view_->GetColumnWidth(), std::max<LONG>(1, height)};
}

SIZE ItemDCSetup::GetWindowExtent(CDC&)
{
    return PlanWindowExtent();
}

POINT ItemDCSetup::GetViewportOrigin(CDC& dc)
{
    const POINT current = dc.GetViewportOrg();
    return POINT{current.x, current.y + 1};
}

POINT ItemDCSetup::GetWindowOrigin(CDC&)
{
    return POINT{FirstColumnTime(*view_, timeOrigin_), 0};
}
