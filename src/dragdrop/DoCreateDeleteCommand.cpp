#include "dragdrop/DoCreateDeleteCommand.h"

#include "commands/DeletePlanItemCommand.h"
#include "commands/DeleteProjectActivityCommand.h"
#include "core/ProjectActivity.h"
#include "dragdrop/SelectedDays.h"

#include <map>
#include <type_traits>
#include <vector>

template <class Row, class Other, class TimeT>
int DoCreateDeleteCommand::Collect(PlanPicture<Row, Other, TimeT>* picture)
{
    auto* row = picture->GetRow();
    if (!row) return 1;
    using Item = PlanItem<Row, Other, TimeT>;
    std::vector<Item*> items;
    ForEachItemOverlapping(*row, SelectedDays(*row, first_, last_), [&](Item* item) { items.push_back(item); });
    if constexpr (std::is_same_v<Row, Task>) {
        // An activity whose every day lies in the band goes as a whole: without items it would lie
        // on no row, and no save could store it.
        std::map<ProjectActivity<TimeT>*, std::size_t> covered;
        for (Item* item : items)
            if (item->GetProjectActivity()) ++covered[item->GetProjectActivity()];
        for (const auto& [activity, count] : covered)
            if (count == activity->PlanItemsRef().size())
                commands_.push_back(std::make_unique<DeleteProjectActivityCommand<TimeT>>(activity, 0));
        for (Item* item : items) {
            ProjectActivity<TimeT>* activity = item->GetProjectActivity();
            if (activity && covered[activity] == activity->PlanItemsRef().size()) continue;
            commands_.push_back(std::make_unique<DeletePlanItemCommand<Row, Other, TimeT>>(item, 0));
        }
    } else {
        for (Item* item : items)
            commands_.push_back(std::make_unique<DeletePlanItemCommand<Row, Other, TimeT>>(item, 0));
    }
    return 1;
}

template class RowPictureVisitor<DoCreateDeleteCommand>;
