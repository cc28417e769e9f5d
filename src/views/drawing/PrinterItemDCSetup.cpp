/*
 * Fixes the mode to MM_TEXT and reads both extents and both origins back from the context passed
 * in, so the class holds no state.
 */
#include "views/drawing/PrinterItemDCSetup.h"

#include "platform/mfc/CDC.h"
#include "platform/win/gdi/GdiConstants.h"

int PrinterItemDCSetup::GetMapMode(CDC&)
{
    return MM_TEXT;
}

SIZE PrinterItemDCSetup::GetViewportExtent(CDC& dc)
{
    return dc.GetViewportExt();
}

SIZE PrinterItemDCSetup::GetWindowExtent(CDC& dc)
{
    return dc.GetWindowExt();
}

POINT PrinterItemDCSetup::GetViewportOrigin(CDC& dc)
{
    return dc.GetViewportOrg();
}

POINT PrinterItemDCSetup::GetWindowOrigin(CDC& dc)
{
    return dc.GetWindowOrg();
}
