#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"
#include "views/planview/ResourceSituationFigures.h"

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
    // The first day of the first column over the period: its first day, or the Monday on or before
    // it when a column spans more than one day.
    static Time FirstColumnStart(const Range<Time>& period);

    // Keyed by the first day of each column, at 00:00.
    const FiguresByColumn& GetFigures() const { return figures_; }
    int GetLargest() const { return largest_; }
    int GetTotalDemand() const { return totalDemand_; }
    int GetTotalSupply() const { return totalSupply_; }
    int GetTotalSurplus() const { return totalSupply_ - totalDemand_; }
    // The total demand as a percentage of the total supply; 0 without supply.
    int UtilisationPercent() const;
    bool HasData() const { return !figures_.empty(); }

    // The figures of the column starting on that day; a day without a column asks for and offers
    // nobody.
    ResourceSituationFigures Find(const Time& columnStart) const;
    // The column's demand or supply as a percentage of the largest figure; 0 while that is 0.
    int DemandPercent(const Time& columnStart) const;
    int SupplyPercent(const Time& columnStart) const;

private:
    int PercentOfLargest(int figure) const;

    FiguresByColumn figures_;
    int largest_ = 0;
    int totalDemand_ = 0;
    int totalSupply_ = 0;
};

ResourceSituation& GetResourceSituation();
