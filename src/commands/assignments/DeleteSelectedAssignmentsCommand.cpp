/*
 * Finds the activity's pieces whose partner lies on the given employee's duties and queues the
 * removal of each pair; the plan itself changes only when the children run.
 */
#include "commands/assignments/DeleteSelectedAssignmentsCommand.h"

#include "commands/assignments/AssignmentDeletions.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/ProjectActivity.h"

DeleteSelectedAssignmentsCommand::DeleteSelectedAssignmentsCommand(ProjectActivity<Time>* activity,
                                                                   Resource* employee)
    : ChildListCommand(PlanKeyOf(activity->GetPlanInstance()))
{
    for (const auto& [start, item] : activity->PlanItemsRef())
        for (auto* requirement : item->GetRequirements())
            for (const auto& entry : requirement->GetAssignments()) {
                auto* counterpart = entry.second->GetPartner();
                // An open piece has no counterpart, so that test must come first. The employee is
                // compared by address, and without a match the child list stays empty.
                if (counterpart && counterpart->GetRequirement()->GetPlanItem()->GetResource() == employee)
                    AddAssignmentDeletions(children_, entry.second.get());
            }
}
