/*
 * Gives each grid column a graphic with its own stretch of days and paints them all into the row.
 * Column count and periods are fixed on construction, so the grid must have its columns first and
 * a change to them needs a new chart.
 */
#include "allocation/ui/ResourceSituationChart.h"

#include "allocation/ui/ResourceSituationGraphic.h"
#include "allocation/ui/SetSizeOfPicture.h"
#include "app/ResolutionManager.h"
#include "controls/IPlanGrid.h"
#include "core/plan/ActualPlan.h"
#include "platform/mfc/CDC.h"
#include "views/planview/ResourceSituation.h"

ResourceSituationChart::ResourceSituationChart(IPlanGrid& grid, ActualPlan* plan)
    : grid_(grid), plan_(plan), picture_(std::make_unique<ResourceSituationPicture>())
{
    if (!plan || !plan->GetPlanPeriod()) return;
    const int days = CurrentResolutionDays();
    Time from = ResourceSituation::FirstColumnStart(*plan->GetPlanPeriod());
    const int columns = grid.GetColumnCount();
    for (int column = 0; column < columns; ++column) {
        Time to = from;
        to.AddDays(days);
        picture_->AddChild(new ResourceSituationGraphic(column, Range<Time>(from, to)));
        // Periods join without gaps: at 7 days a column, column 2 covers days 14 to 21.
        from = to;
    }
}

void PaintResourceSituationChart(ResourceSituationChart& chart, const DRAWITEMSTRUCT& item)
{
    IPlanGrid& grid = chart.GetGrid();
    SetSizeOfPicture layout(chart.GetPicture(), item.rcItem, grid.GetColumnWidth(), grid.GetFirstColumn(),
                            item.hDC);
    CDC dc;
    // The context belongs to the caller; without Detach the CDC would delete it.
    dc.Attach(item.hDC);
    chart.GetPicture().Graphic::Draw(dc);
    dc.Detach();
}
