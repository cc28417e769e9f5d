#include "db/plan/ConfigureTaskPlanPerioder.h"

#include "core/plan/Task.h"

void ConfigureTaskPlanPerioder::Configure(Task& task, const StructurePeriodMap& structurePeriods,
                                          PlanPeriodMap& out)
{
    for (const auto& [start, structurePeriod] : structurePeriods) {
        for (const LoadedTaskPeriode& stored : row_.periods) {
            if (!stored.period.Overlaps(*structurePeriod)) continue;
            auto* period = new PlanPeriode(
                &task, cleanup_, Range<Time>::Intersect(stored.period, *structurePeriod), stored.id);
            std::unique_ptr<PlanPeriode> displaced = out.Insert(period->From(), period);
            // The row of a displaced piece is still shown by its successor: it must not be deleted.
            if (displaced) displaced->SetId(0);
        }
    }
}
