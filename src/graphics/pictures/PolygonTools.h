#pragma once

#include "platform/mfc/CBrush.h"
#include "platform/mfc/CPen.h"
#include "platform/win/base/WinTypes.h"
#include "platform/win/gdi/GdiConstants.h"

class CDC;

// Selects a solid brush of the colour, a black pen one unit wide (a stock pen when asked, black
// unless another is named) and the winding fill mode for as long as it lives, for the small filled
// shapes drawn on the bars.
class PolygonTools
{
public:
    PolygonTools(CDC& dc, COLORREF brush, bool stockPen, int stockPenId = BLACK_PEN);
    PolygonTools(const PolygonTools&) = delete;
    PolygonTools& operator=(const PolygonTools&) = delete;
    ~PolygonTools();

private:
    CDC& dc_;
    CBrush brush_;
    CPen pen_;
    CBrush* oldBrush_;
    HGDIOBJ oldPen_;
    int oldMode_;
};

// Whether the point lies in the closed polygon, filled with the winding rule.
bool PolygonContains(const POINT* points, int count, POINT point);
