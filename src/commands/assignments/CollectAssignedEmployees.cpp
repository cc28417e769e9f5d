/*
 * Walks from an activity's pieces through their partners to the employees on the other side and
 * appends each newly met one to the caller's list.
 */
#include "commands/assignments/CollectAssignedEmployees.h"

#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/ProjectActivity.h"

#include <set>

void CollectAssignedEmployees(ProjectActivity<Time>* activity, std::vector<Resource*>& employees)
{
    // Filters repeats within this call only; employees already in the list on entry are not looked
    // up.
    std::set<Resource*> seen;
    for (const auto& [start, item] : activity->PlanItemsRef())
        for (auto* requirement : item->GetRequirements())
            for (const auto& entry : requirement->GetAssignments())
                if (auto* counterpart = entry.second->GetPartner()) {
                    Resource* employee = counterpart->GetRequirement()->GetPlanItem()->GetResource();
                    if (seen.insert(employee).second) employees.push_back(employee);
                }
}
