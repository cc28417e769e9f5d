#pragma once

#include "core/Range.h"
#include "core/Time.h"
#include "views/ResourceSituationFigures.h"

#include <map>
#include <memory>

class ActualPlan;

// The demand and supply of persons per column of the current resolution over the open plan's
// period, which the resource situation pane charts. It holds the figures of the last Compute until
// the next Clear; it does not follow the model by itself.
class ResourceSituation
{
public:
    using FiguresByColumn = std::map<Time, std::unique_ptr<ResourceSituationFigures>>;

    void Clear();
    // Adds the figures of the open plan to a cleared record; nothing without an open plan.
    void Compute();
    // The days of a column that are worked; 1 at a resolution of one day.
    static int WorkingDaysPerColumn();

    // Keyed by the first day of each column, at 00:00.
    const FiguresByColumn& GetFigures() const { return figures_; }
    int GetLargest() const { return largest_; }
    int GetTotalDemand() const { return totalDemand_; }
    int GetTotalSupply() const { return totalSupply_; }

private:
    static int ColumnDemand(ActualPlan& plan, const Range<Time>& window);
    static int ColumnSupply(ActualPlan& plan, const Range<Time>& window);

    FiguresByColumn figures_;
    int largest_ = 0;
    int totalDemand_ = 0;
    int totalSupply_ = 0;
};

ResourceSituation& GetResourceSituation();
