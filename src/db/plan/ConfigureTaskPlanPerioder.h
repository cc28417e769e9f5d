#pragma once

#include "core/plan/ConfigurePlanPerioder.h"
#include "db/plan/LoadedTaskRow.h"

class StructureCleanupManager;

// Gives a task being loaded the parts of its stored not-available periods that fall into its
// structure periods; one stored period may become several, all with its id.
class ConfigureTaskPlanPerioder : public ConfigurePlanPerioder
{
public:
    ConfigureTaskPlanPerioder(const LoadedTaskRow& row, StructureCleanupManager& cleanup)
        : row_(row), cleanup_(cleanup)
    {
    }
    void Configure(Task& task, const StructurePeriodMap& structurePeriods, PlanPeriodMap& out) override;

private:
    const LoadedTaskRow& row_;
    StructureCleanupManager& cleanup_;
};
