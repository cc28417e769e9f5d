/*
 * Walks the given items and queues a removal for each piece and, where there is one, its
 * counterpart.
 */
#include "commands/assignments/DeleteListOfAssignmentsCommand.h"

#include "commands/assignments/AssignmentDeletions.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

template <class Row, class Other, class TimeT>
DeleteListOfAssignmentsCommand<Row, Other, TimeT>::DeleteListOfAssignmentsCommand(
    SchemaT* schema, const std::vector<ItemT*>& items)
    : ChildListCommand(PlanKeyOf(schema->GetPlanInstance()))
{
    // Nothing leaves the plan during these loops: the children are only constructed here, so the
    // containers being walked stay unchanged.
    for (ItemT* item : items)
        for (auto* requirement : item->GetRequirements())
            for (const auto& entry : requirement->GetAssignments())
                AddAssignmentDeletions(children_, entry.second.get());
}

template class DeleteListOfAssignmentsCommand<Task, Resource, Time>;
