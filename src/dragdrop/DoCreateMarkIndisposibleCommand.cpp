#include "dragdrop/DoCreateMarkIndisposibleCommand.h"

#include "commands/structure/MarkIndisposibleTaskCommand.h"
#include "core/plan/Plan.h"
#include "core/plan/PlanPeriode.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Task.h"
#include "dragdrop/SelectedDays.h"
#include "graphics/pictures/PlanActivityPicture.h"

int DoCreateMarkIndisposibleCommand::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    auto* row = picture->GetRow();
    if (!row) return 1;
    // A band at a coarse resolution reaches past the plan's last day; the task's rows hold only the
    // plan period, and a stretch beyond it would not come back when the plan is opened again.
    const Range<Time> days =
        Range<Time>::Intersect(SelectedDays(*row, first_, last_), row->GetSchema()->GetPlan()->GetPeriod());
    if (!(days.From() < days.To())) return 1;
    Task* task = row->GetItem();
    for (const auto& entry : task->GetPlanPeriods())
        if (entry.second->Encloses(days)) return 1;
    commands_.push_back(std::make_unique<MarkIndisposibleTaskCommand>(
        row->GetPlanInstance(), task, row->GetSchema()->GetStructure(), days));
    return 1;
}
