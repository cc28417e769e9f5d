/*
 * Decides from the saved options, the grid and the open plan whether a pane gets column lines and
 * may print.
 */
#include "views/drawing/PlanPaneOptions.h"

#include "app/settings/Options.h"
#include "controls/IPlanGrid.h"
#include "controls/PlanGridMessages.h"
#include "core/plan/ActualPlanPtr.h"

namespace
{
constexpr int narrowestLinedColumn = 43;
} // namespace

DWORD PlanPaneGridStyle(DWORD style)
{
    // A width of 43 adds the line style; at 42 the caller's style comes back unchanged.
    return GetOptions().GetColHeaderWidth() >= narrowestLinedColumn ? style | PGS_VERTLINES : style;
}

bool CanPrintPlanPane(IPlanGrid& grid)
{
    return grid.GetRowLevelCount() >= 1 && !IsNoPlanOpen();
}
