#include "graphics/Picture.h"

#include "graphics/DrawTextOrderList.h"
#include "graphics/RectangleGraphic.h"
#include "platform/mfc/CDC.h"

void DrawRowPicture(CDC& dc, Graphic& picture)
{
    const POINT origin = dc.GetWindowOrg();
    const SIZE extent = dc.GetWindowExt();
    const RECT visible{origin.x, origin.y, origin.x + extent.cx, origin.y + extent.cy};
    if (!HasArea(visible)) return;
    picture.Graphic::Draw(dc);
    FlushBarLabels(dc, visible);
}

RECT RowDeviceRect(CDC& dc, int from, int to)
{
    RECT r{from, 0, to, 100};
    dc.LPtoDP(&r);
    return r;
}
