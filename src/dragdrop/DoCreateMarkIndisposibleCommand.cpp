#include "dragdrop/DoCreateMarkIndisposibleCommand.h"

#include "commands/MarkIndisposibleTaskCommand.h"
#include "core/PlanPeriode.h"
#include "core/Task.h"
#include "dragdrop/SelectedDays.h"
#include "graphics/PlanActivityPicture.h"

int DoCreateMarkIndisposibleCommand::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    auto* row = picture->GetRow();
    if (!row) return 1;
    const Range<Time> days = SelectedDays(*row, first_, last_);
    Task* task = row->GetItem();
    for (const auto& entry : task->GetPlanPeriods())
        if (entry.second->Encloses(days)) return 1;
    commands_.push_back(std::make_unique<MarkIndisposibleTaskCommand>(
        row->GetPlanInstance(), task, row->GetSchema()->GetStructure(), days));
    return 1;
}
