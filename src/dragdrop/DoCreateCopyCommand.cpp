#include "dragdrop/DoCreateCopyCommand.h"

#include "commands/AddPlanItemCommand.h"
#include "core/PlanItem.h"
#include "core/Task.h"
#include "dragdrop/SelectedDays.h"
#include "graphics/PlanActivityPicture.h"

int DoCreateCopyCommand::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    auto* row = picture->GetRow();
    if (!row) return 1;
    const Range<Time>& period = row->GetSchema()->GetPlan()->GetPeriod();
    ForEachItemStartingIn(*row, SelectedDays(*row, first_, last_), [&](PlanItem<Task, Resource, Time>* item) {
        const Range<Time> moved = ShiftedByDays(item->GetPeriod(), offset_);
        if (period.Encloses(moved))
            commands_.push_back(std::make_unique<AddPlanItemCommand<Task, Resource, Time>>(
                row, moved, row->GetItem()->GetTypeEntries(), item->GetProjectActivity()));
    });
    return 1;
}
