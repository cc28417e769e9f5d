/*
 * Appends each employee paired with a piece of the activity once, in the order they are first met,
 * skipping open pieces.
 */
#include "commands/CollectAssignedEmployees.h"

#include "core/PlanItem.h"
#include "core/ProjectActivity.h"
#include "core/Requirement.h"
#include "core/Resource.h"
#include "core/Task.h"

#include <set>

void CollectAssignedEmployees(ProjectActivity<Time>* activity, std::vector<Resource*>& employees)
{
    // Guards only against repeats within this call; employees already in the caller's vector are
    // neither removed nor checked.
    std::set<Resource*> seen;
    for (const auto& [start, item] : activity->PlanItemsRef())
        for (auto* requirement : item->GetRequirements())
            for (const auto& entry : requirement->GetAssignments())
                if (auto* counterpart = entry.second->GetPartner()) {
                    Resource* employee = counterpart->GetRequirement()->GetPlanItem()->GetResource();
                    if (seen.insert(employee).second) employees.push_back(employee);
                }
}
