/*
 * Maps the visible cells with the column and row sizes as the scale and follows scrolling through
 * the window origin.
 */
#include "views/drawing/GridDCSetup.h"

#include "controls/IPlanGrid.h"
#include "platform/win/gdi/GdiConstants.h"

int GridDCSetup::GetMapMode(CDC&)
{
    // The anisotropic mode lets minutes and row lines scale independently.
    return MM_ANISOTROPIC;
}

SIZE GridDCSetup::GetViewportExtent(CDC&)
{
    return CellViewportExtent(View());
}

SIZE GridDCSetup::GetWindowExtent(CDC&)
{
    return PlanWindowExtent();
}

POINT GridDCSetup::GetViewportOrigin(CDC&)
{
    return CellAreaOrigin(View());
}

POINT GridDCSetup::GetWindowOrigin(CDC&)
{
    // A row line is 100 units high, so first row 5 gives y = 500.
    return POINT{FirstColumnTime(View(), timeOrigin_), static_cast<LONG>(View().GetFirstRow()) * 100};
}
