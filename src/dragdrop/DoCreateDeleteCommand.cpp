#include "dragdrop/DoCreateDeleteCommand.h"

#include "commands/DeletePlanItemCommand.h"
#include "dragdrop/SelectedDays.h"

template <class Row, class Other, class TimeT>
int DoCreateDeleteCommand::Collect(PlanPicture<Row, Other, TimeT>* picture)
{
    auto* row = picture->GetRow();
    if (!row) return 1;
    ForEachItemOverlapping(*row, SelectedDays(*row, first_, last_), [&](PlanItem<Row, Other, TimeT>* item) {
        commands_.push_back(std::make_unique<DeletePlanItemCommand<Row, Other, TimeT>>(item, 0));
    });
    return 1;
}

template class RowPictureVisitor<DoCreateDeleteCommand>;
