/*
 * Walks from a row picture to its row, the items overlapping the selected days, their requirements
 * and those requirements' assignments. Each assignment with a partner yields one delete command;
 * those without are passed over.
 */
#include "dragdrop/DoCreateDeleteAssignmentCommand.h"

#include "commands/assignments/DeleteAssignmentExCommand.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "dragdrop/SelectedDays.h"

template <class Row, class Other, class TimeT>
int DoCreateDeleteAssignmentCommand::Collect(PlanPicture<Row, Other, TimeT>* picture)
{
    auto* row = picture->GetRow();
    if (!row) return 1;
    // Commands are only collected here, not run, so the assignments being walked stay in place.
    ForEachItemOverlapping(*row, SelectedDays(*row, first_, last_), [&](PlanItem<Row, Other, TimeT>* item) {
        for (auto* requirement : item->GetRequirements())
            for (const auto& entry : requirement->GetAssignments())
                if (entry.second->GetPartner())
                    commands_.push_back(
                        std::make_unique<DeleteAssignmentExCommand<Row, Other, TimeT>>(entry.second.get()));
    });
    return 1;
}

template class RowPictureVisitor<DoCreateDeleteAssignmentCommand>;
