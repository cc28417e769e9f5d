/*
 * Maps printed cells in an anisotropic mode, with the viewport's extent and origin computed from
 * the grid and the window's horizontal origin set to the time origin.
 */
#include "views/drawing/PrinterGridDCSetup.h"

#include "controls/IPlanGrid.h"
#include "platform/win/gdi/GdiConstants.h"

int PrinterGridDCSetup::GetMapMode(CDC&)
{
    return MM_ANISOTROPIC;
}

SIZE PrinterGridDCSetup::GetViewportExtent(CDC&)
{
    return CellViewportExtent(*view_);
}

SIZE PrinterGridDCSetup::GetWindowExtent(CDC&)
{
    return PlanWindowExtent();
}

POINT PrinterGridDCSetup::GetViewportOrigin(CDC&)
{
    return CellAreaOrigin(*view_);
}

POINT PrinterGridDCSetup::GetWindowOrigin(CDC&)
{
    return POINT{timeOrigin_, 0};
}
