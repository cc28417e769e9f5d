#pragma once

#include "allocation/ui/ResourceSituationPicture.h"
#include "platform/win/base/WinTypes.h"

#include <memory>

class ActualPlan;
class IPlanGrid;

// The data of the resource situation row: a column graphic for every column of the grid, from the
// first column's day of the plan it was built for.
class ResourceSituationChart
{
public:
    ResourceSituationChart(IPlanGrid& grid, ActualPlan* plan);

    IPlanGrid& GetGrid() const { return grid_; }
    ActualPlan* GetPlan() const { return plan_; }
    ResourceSituationPicture& GetPicture() const { return *picture_; }

private:
    IPlanGrid& grid_;
    ActualPlan* plan_;
    std::unique_ptr<ResourceSituationPicture> picture_;
};

// Lays the columns out on the row's cell rectangle as the grid is scrolled and draws them.
void PaintResourceSituationChart(ResourceSituationChart& chart, const DRAWITEMSTRUCT& item);
