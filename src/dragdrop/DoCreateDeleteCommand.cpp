#include "dragdrop/DoCreateDeleteCommand.h"

#include "commands/activities/DeleteProjectActivityCommand.h"
#include "commands/plan-items/DeletePlanItemCommand.h"
#include "core/projects/ProjectActivity.h"
#include "dragdrop/SelectedDays.h"

#include <map>
#include <vector>

template <class Row, class Other, class TimeT>
int DoCreateDeleteCommand::Collect(PlanPicture<Row, Other, TimeT>* picture)
{
    auto* row = picture->GetRow();
    if (!row) return 1;
    using Item = PlanItem<Row, Other, TimeT>;
    std::vector<Item*> items;
    ForEachItemOverlapping(*row, SelectedDays(*row, first_, last_), [&](Item* item) { items.push_back(item); });
    // An activity whose every day lies in the band goes as a whole: without items it would lie on
    // no row, and no save could store it. Duties belong to no activity.
    std::map<ProjectActivity<TimeT>*, std::size_t> covered;
    for (Item* item : items)
        if (ProjectActivity<TimeT>* activity = item->GetProjectActivity()) ++covered[activity];
    auto whole = [&covered](ProjectActivity<TimeT>* activity) {
        return activity && covered[activity] == activity->PlanItemsRef().size();
    };
    for (const auto& entry : covered)
        if (whole(entry.first))
            commands_.push_back(std::make_unique<DeleteProjectActivityCommand<TimeT>>(entry.first, 0));
    for (Item* item : items)
        if (!whole(item->GetProjectActivity()))
            commands_.push_back(std::make_unique<DeletePlanItemCommand<Row, Other, TimeT>>(item, 0));
    return 1;
}

template class RowPictureVisitor<DoCreateDeleteCommand>;
