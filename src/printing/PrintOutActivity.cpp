/*
 * Prepares one activity's part of the schedule: a slice of its requirements becomes the column
 * groups, and each plan item becomes a row tied to this object.
 */
#include "printing/PrintOutActivity.h"

#include "core/plan/PlanItem.h"
#include "core/projects/ProjectActivity.h"

PrintOutActivity::PrintOutActivity(ProjectActivity<Time>* activity, std::size_t first, std::size_t count)
    : activity_(activity)
{
    const ResourceRequirementList& all = activity->RequirementsRef();
    // With seven requirements, first 5 and count 5 take numbers 5 and 6; a first past the end
    // takes none.
    for (std::size_t i = first; i < all.size() && i < first + count; ++i) {
        // The size before the push is the new column's zero-based index.
        groups_[all[i].get()] = Group{static_cast<int>(requirements_.size()), TimeSpan()};
        requirements_.push_back(all[i].get());
    }
    for (const auto& [start, item] : activity->PlanItemsRef())
        rows_.push_back(std::make_unique<PrintOutActivityRowItem>(item, *this));
}

PrintOutActivity::Group* PrintOutActivity::GroupOf(const ResourceRequirement* requirement)
{
    auto it = groups_.find(requirement);
    return it == groups_.end() ? nullptr : &it->second;
}

std::vector<TimeSpan> PrintOutActivity::Totals() const
{
    std::vector<TimeSpan> totals;
    // Walks the vector because the map is ordered by pointer, not by column.
    for (const ResourceRequirement* requirement : requirements_)
        totals.push_back(groups_.at(requirement).total);
    return totals;
}
