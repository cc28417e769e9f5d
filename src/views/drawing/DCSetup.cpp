/*
 * Works out the numbers the set-ups share: the size of one column by one row line, in logical
 * units and in pixels, and where the visible cells start.
 */
#include "views/drawing/DCSetup.h"

#include "app/ResolutionManager.h"
#include "controls/IPlanGrid.h"

namespace
{
constexpr LONG MinutesPerDay = 1440;
constexpr LONG UnitsPerRowLine = 100;
} // namespace

LONG DCSetup::ColumnMinutes()
{
    return static_cast<LONG>(CurrentResolutionDays()) * MinutesPerDay;
}

SIZE DCSetup::PlanWindowExtent()
{
    return SIZE{ColumnMinutes(), UnitsPerRowLine};
}

SIZE DCSetup::CellViewportExtent(IPlanGrid& grid)
{
    return SIZE{grid.GetColumnWidth(), grid.GetRowHeight()};
}

POINT DCSetup::CellAreaOrigin(IPlanGrid& grid)
{
    RECT cells{};
    grid.GetCellAreaRect(cells);
    return POINT{cells.left, cells.top};
}

LONG DCSetup::FirstColumnTime(IPlanGrid& grid, int timeOrigin)
{
    // With 7-day columns, first column 2 and origin 0, the left edge is 2 * 10080 = 20160 minutes.
    return static_cast<LONG>(grid.GetFirstColumn()) * ColumnMinutes() + timeOrigin;
}
