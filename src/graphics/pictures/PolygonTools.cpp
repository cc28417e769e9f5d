/*
 * Selecting the brush, pen and fill mode in the constructor and putting the old ones back in the
 * destructor keeps the context clean for the next drawing.
 */
#include "graphics/pictures/PolygonTools.h"

#include "platform/mfc/CDC.h"
#include "platform/mfc/CRgn.h"
#include "platform/win/gdi/GdiConstants.h"

PolygonTools::PolygonTools(CDC& dc, COLORREF brush, bool stockPen, int stockPenId) : dc_(dc), brush_(brush)
{
    oldBrush_ = dc_.SelectObject(&brush_);
    if (stockPen) {
        oldPen_ = dc_.SelectStockObject(stockPenId);
    } else {
        pen_.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
        oldPen_ = dc_.SelectObject(static_cast<HGDIOBJ>(static_cast<HPEN>(pen_)));
    }
    oldMode_ = dc_.SetPolyFillMode(WINDING);
}

PolygonTools::~PolygonTools()
{
    // The old pen and brush go back in before the members are destroyed, since GDI should not
    // delete an object still selected in a context.
    dc_.SetPolyFillMode(oldMode_);
    if (oldPen_) dc_.SelectObject(oldPen_);
    dc_.SelectObject(oldBrush_);
}

bool PolygonContains(const POINT* points, int count, POINT point)
{
    CRgn region;
    // A polygon that yields no region counts as not hit.
    if (!region.CreatePolygonRgn(points, count, WINDING)) return false;
    return region.PtInRegion(point.x, point.y) != FALSE;
}
