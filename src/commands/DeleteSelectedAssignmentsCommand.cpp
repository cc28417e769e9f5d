/*
 * Searches all pieces of an activity for those whose counterpart sits on the given employee's row,
 * and queues the deletions for each match.
 */
#include "commands/DeleteSelectedAssignmentsCommand.h"

#include "commands/AssignmentDeletions.h"
#include "core/PlanItem.h"
#include "core/ProjectActivity.h"
#include "core/Requirement.h"
#include "core/Resource.h"
#include "core/Task.h"

DeleteSelectedAssignmentsCommand::DeleteSelectedAssignmentsCommand(ProjectActivity<Time>* activity,
                                                                   Resource* employee)
    : ChildListCommand(PlanKeyOf(activity->GetPlanInstance()))
{
    for (const auto& [start, item] : activity->PlanItemsRef())
        for (auto* requirement : item->GetRequirements())
            for (const auto& entry : requirement->GetAssignments()) {
                auto* counterpart = entry.second->GetPartner();
                // The null test has to come first, since open time has no counterpart to follow.
                // The employee is compared by address, so it must be the plan's own object.
                if (counterpart && counterpart->GetRequirement()->GetPlanItem()->GetResource() == employee)
                    AddAssignmentDeletions(children_, entry.second.get());
            }
}
