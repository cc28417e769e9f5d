#pragma once

#include "platform/win/base/Geometry.h"

class CDC;
class IPlanGrid;

// How a device context maps the plan's logical coordinates (x in minutes of the time line, y in
// hundredths of a row line) onto pixels: the five values a MappedWindowDC puts into the context.
// Values are read when asked, never cached, so a set-up follows the grid's scroll position and the
// current resolution. Answers are exact (64 bits); the mapping scope fits them into the context.
class DCSetup
{
public:
    virtual ~DCSetup() = default;

    virtual int GetMapMode(CDC& dc) = 0;
    virtual SIZE GetViewportExtent(CDC& dc) = 0;
    virtual SIZE GetWindowExtent(CDC& dc) = 0;
    // In device units.
    virtual POINT GetViewportOrigin(CDC& dc) = 0;
    // In logical units.
    virtual POINT GetWindowOrigin(CDC& dc) = 0;

protected:
    DCSetup() = default;
    DCSetup(const DCSetup&) = default;
    DCSetup& operator=(const DCSetup&) = default;

    // Minutes one grid column covers at the current resolution.
    static LONG ColumnMinutes();
    // One column by one row line: (column minutes, 100).
    static SIZE PlanWindowExtent();
    // One column by one row line in pixels.
    static SIZE CellViewportExtent(IPlanGrid& grid);
    // The cell area's top-left pixel in client coordinates.
    static POINT CellAreaOrigin(IPlanGrid& grid);
    // The time at the left edge of the first visible column.
    static LONG FirstColumnTime(IPlanGrid& grid, int timeOrigin);
};
