/*
 * Queues the deletion of every counterpart first and that of the requirement last, so that both
 * sides are dealt with in one step.
 */
#include "commands/DeleteRequirementExCommand.h"

#include "commands/DeleteAssignmentCommand.h"
#include "commands/DeleteRequirementCommand.h"
#include "core/Requirement.h"
#include "core/Resource.h"
#include "core/Task.h"

#include <memory>

template <class Row, class Other, class TimeT>
DeleteRequirementExCommand<Row, Other, TimeT>::DeleteRequirementExCommand(
    Requirement<Row, Other, TimeT>* requirement)
    : ChildListCommand(PlanKeyOf(requirement->GetPlanInstance()))
{
    // Open segments have no partner and need no child of their own.
    for (const auto& entry : requirement->GetAssignments())
        if (auto* partner = entry.second->GetPartner())
            children_.Add(std::make_unique<DeleteAssignmentCommand<Other, Row, TimeT>>(partner));
    // Must stay last: the counterparts are reached through the requirement's segments, so they are
    // freed while it is still in place.
    children_.Add(std::make_unique<DeleteRequirementCommand<Row, Other, TimeT>>(requirement));
}

template class DeleteRequirementExCommand<Task, Resource, Time>;
template class DeleteRequirementExCommand<Resource, Task, Time>;
template class DeleteRequirementExCommand<Task, Resource, TimeSpan>;
template class DeleteRequirementExCommand<Resource, Task, TimeSpan>;
