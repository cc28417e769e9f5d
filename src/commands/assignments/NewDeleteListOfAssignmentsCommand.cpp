/*
 * Collects the activity's plan items in the order the activity lists them and wraps them in one
 * removal command, returned as a raw pointer.
 */
#include "commands/assignments/NewDeleteListOfAssignmentsCommand.h"

#include "commands/assignments/DeleteListOfAssignmentsCommand.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/ProjectActivity.h"

Command* NewDeleteListOfAssignmentsCommand(ProjectActivity<Time>* activity)
{
    std::vector<PlanItem<Task, Resource, Time>*> items;
    for (const auto& [start, item] : activity->PlanItemsRef())
        items.push_back(item);
    // front() below needs at least one item.
    if (items.empty()) return nullptr;
    return new DeleteListOfAssignmentsCommand<Task, Resource, Time>(items.front()->GetSchema(), items);
}
