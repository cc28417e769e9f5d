/*
 * Walks the listed items down to their single pieces and queues the deletions for each, leaving
 * the running of them to the command's Do.
 */
#include "commands/DeleteListOfAssignmentsCommand.h"

#include "commands/AssignmentDeletions.h"
#include "core/PlanItem.h"
#include "core/PlanSchema.h"
#include "core/Requirement.h"
#include "core/Resource.h"
#include "core/Task.h"

template <class Row, class Other, class TimeT>
DeleteListOfAssignmentsCommand<Row, Other, TimeT>::DeleteListOfAssignmentsCommand(
    SchemaT* schema, const std::vector<ItemT*>& items)
    : ChildListCommand(PlanKeyOf(schema->GetPlanInstance()))
{
    // Items without requirements or pieces add nothing, and an empty list gives a command without
    // children.
    for (ItemT* item : items)
        for (auto* requirement : item->GetRequirements())
            for (const auto& entry : requirement->GetAssignments())
                AddAssignmentDeletions(children_, entry.second.get());
}

template class DeleteListOfAssignmentsCommand<Task, Resource, Time>;
