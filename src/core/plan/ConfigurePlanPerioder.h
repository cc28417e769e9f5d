#pragma once

#include "core/framework/PtrMap.h"
#include "core/plan/PlanPeriode.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

#include <map>
#include <memory>

class Task;

// The unavailable periods of a task, keyed by their start.
using PlanPeriodMap = ptrmap<Time, PlanPeriode>;
// The validity periods of a task at its place in the tree, keyed by their start.
using StructurePeriodMap = std::map<Time, std::unique_ptr<Range<Time>>>;

// Builds the unavailable periods of a task while the task is being loaded.
class ConfigurePlanPerioder
{
public:
    virtual ~ConfigurePlanPerioder() = default;
    // The periods for the task; the task takes them over.
    virtual void Configure(Task& task, const StructurePeriodMap& structurePeriods, PlanPeriodMap& out) = 0;
};
