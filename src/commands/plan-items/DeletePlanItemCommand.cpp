/*
 * Builds the children that delete a plan item, reading its assignments once, at construction;
 * running them is left to ChildListCommand.
 */
#include "commands/plan-items/DeletePlanItemCommand.h"

#include "commands/assignments/DeleteAssignmentCommand.h"
#include "commands/plan-items/DeletePlanItemSimpleCommand.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

#include <memory>

template <class Row, class Other, class TimeT>
DeletePlanItemCommand<Row, Other, TimeT>::DeletePlanItemCommand(PlanItem<Row, Other, TimeT>* item, int quiet)
    : ChildListCommand(PlanKeyOf(item->GetPlanInstance()))
{
    // Assignments without a partner have no counterpart to delete. The partner lies on the other
    // side, hence the swapped Other and Row.
    for (const auto* requirement : item->GetRequirements())
        for (const auto& entry : requirement->GetAssignments())
            if (auto* partner = entry.second->GetPartner())
                children_.Add(std::make_unique<DeleteAssignmentCommand<Other, Row, TimeT>>(partner));
    // Added after the assignment deletions. Only this child is given quiet.
    children_.Add(std::make_unique<DeletePlanItemSimpleCommand<Row, Other, TimeT>>(item, quiet));
}

template class DeletePlanItemCommand<Task, Resource, Time>;
template class DeletePlanItemCommand<Resource, Task, Time>;
template class DeletePlanItemCommand<Task, Resource, TimeSpan>;
template class DeletePlanItemCommand<Resource, Task, TimeSpan>;
