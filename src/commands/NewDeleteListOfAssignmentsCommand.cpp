/*
 * Collects the plan items of a project activity and returns a newly allocated command for deleting
 * them, or null when there are none.
 */
#include "commands/NewDeleteListOfAssignmentsCommand.h"

#include "commands/DeleteListOfAssignmentsCommand.h"
#include "core/PlanItem.h"
#include "core/ProjectActivity.h"
#include "core/Resource.h"
#include "core/Task.h"

Command* NewDeleteListOfAssignmentsCommand(ProjectActivity<Time>* activity)
{
    std::vector<PlanItem<Task, Resource, Time>*> items;
    for (const auto& [start, item] : activity->PlanItemsRef())
        items.push_back(item);
    // The schema is read from the first item, so an empty list has to end here.
    if (items.empty()) return nullptr;
    return new DeleteListOfAssignmentsCommand<Task, Resource, Time>(items.front()->GetSchema(), items);
}
