#include "dragdrop/DoCreateCopyCommand.h"

#include "commands/AddPlanItemCommand.h"
#include "core/Task.h"
#include "dragdrop/SelectedDays.h"

#include <type_traits>

template <class Row, class Other, class TimeT>
int DoCreateCopyCommand::Collect(PlanPicture<Row, Other, TimeT>* picture)
{
    auto* row = picture->GetRow();
    if constexpr (std::is_same_v<Row, Task>) {
        if (!row) return 1;
        const Range<TimeT>& period = row->GetSchema()->GetPlan()->GetPeriod();
        ForEachItemStartingIn(
            *row, SelectedDays(*row, first_, last_), [&](PlanItem<Row, Other, TimeT>* item) {
                const Range<TimeT> moved = MovedByDays(*row, item->GetPeriod(), offset_);
                if (std::is_same_v<TimeT, TimeSpan> || period.Encloses(moved))
                    commands_.push_back(std::make_unique<AddPlanItemCommand<Row, Other, TimeT>>(
                        row, moved, row->GetItem()->GetTypeEntries(), item->GetProjectActivity()));
            });
    }
    return 1;
}

template class RowPictureVisitor<DoCreateCopyCommand>;
