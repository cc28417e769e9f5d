/*
 * All the work happens in the constructor, which queues one deletion per paired assignment and a
 * last one for the requirement; running and undoing them is left to the base class.
 */
#include "commands/plan-items/DeleteRequirementExCommand.h"

#include "commands/assignments/DeleteAssignmentCommand.h"
#include "commands/plan-items/DeleteRequirementCommand.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

#include <memory>

template <class Row, class Other, class TimeT>
DeleteRequirementExCommand<Row, Other, TimeT>::DeleteRequirementExCommand(
    Requirement<Row, Other, TimeT>* requirement)
    : ChildListCommand(PlanKeyOf(requirement->GetPlanInstance()))
{
    // An assignment without a partner adds no child. Partners sit on the opposite side, hence
    // Other before Row.
    for (const auto& entry : requirement->GetAssignments())
        if (auto* partner = entry.second->GetPartner())
            children_.Add(std::make_unique<DeleteAssignmentCommand<Other, Row, TimeT>>(partner));
    // Added unconditionally, so a requirement without partners still gets one child.
    children_.Add(std::make_unique<DeleteRequirementCommand<Row, Other, TimeT>>(requirement));
}

template class DeleteRequirementExCommand<Task, Resource, Time>;
template class DeleteRequirementExCommand<Resource, Task, Time>;
template class DeleteRequirementExCommand<Task, Resource, TimeSpan>;
template class DeleteRequirementExCommand<Resource, Task, TimeSpan>;
