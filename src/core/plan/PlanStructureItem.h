#pragma once

#include "core/framework/Dirty.h"
#include "core/plan/ConfigurePlanPerioder.h"

// A row object of a plan side (a task of the tree or a resource of the list): a modification
// flag and the periods in which the item is not available, which it owns.
class PlanStructureItem : public Dirty
{
public:
    explicit PlanStructureItem(Dirty* successor) : Dirty(successor) {}
    PlanStructureItem(const PlanStructureItem&) = delete;
    PlanStructureItem& operator=(const PlanStructureItem&) = delete;
    // Destroys the unavailable periods in start order; each stored one reports its id.
    ~PlanStructureItem() override;

    PlanPeriodMap& GetPlanPeriods() { return planPeriods_; }
    const PlanPeriodMap& GetPlanPeriods() const { return planPeriods_; }

private:
    PlanPeriodMap planPeriods_;
};
