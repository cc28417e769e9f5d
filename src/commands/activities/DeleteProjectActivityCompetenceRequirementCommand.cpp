#include "commands/activities/DeleteProjectActivityCompetenceRequirementCommand.h"

#include "commands/plan-items/CreatePlanItemRequirementCommand.h"
#include "commands/plan-items/DeleteRequirementExCommand.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/projects/ProjectActivity.h"

#include <algorithm>

namespace
{
// Moves the requirement from one list to the end of the other.
void MoveBetween(ResourceRequirementList& from, ResourceRequirementList& to, ResourceRequirement* requirement)
{
    const auto it = std::find_if(from.begin(), from.end(),
                                 [requirement](const auto& entry) { return entry.get() == requirement; });
    if (it == from.end()) return;
    to.push_back(std::move(*it));
    from.erase(it);
}
} // namespace

template <class TimeT>
DeleteProjectActivityCompetenceRequirementCommand<TimeT>::DeleteProjectActivityCompetenceRequirementCommand(
    ProjectActivity<TimeT>* activity, ResourceRequirement* requirement)
    : Command(PlanKeyOf(activity->GetPlanInstance())), activity_(activity), requirement_(requirement)
{
}

template <class TimeT> void DeleteProjectActivityCompetenceRequirementCommand<TimeT>::Plan()
{
    // Planned when it first runs, not when it is made: a dialog's OK makes the removals of all its
    // removed rows before the first runs, and a bar that demanded two of them has one left only
    // once the first removal has run.
    for (const auto& [start, item] : activity_->PlanItemsRef())
        for (auto* itemRequirement : item->GetRequirements())
            if (itemRequirement->GetEntry() == requirement_) {
                // A bar keeps at least one requirement, which gives it its period: one of no
                // competence requirement takes the place of its last, as a new bar of an activity
                // without requirements gets. It comes first, so the bar is never without one.
                if (item->GetRequirements().Count() == 1)
                    children_.Add(std::make_unique<CreatePlanItemRequirementCommand<Task, Resource, TimeT>>(
                        item, nullptr));
                children_.Add(
                    std::make_unique<DeleteRequirementExCommand<Task, Resource, TimeT>>(itemRequirement));
                break;
            }
    planned_ = true;
}

template <class TimeT> void DeleteProjectActivityCompetenceRequirementCommand<TimeT>::Retire()
{
    MoveBetween(activity_->RequirementsRef(), activity_->RemovedRequirementsRef(), requirement_);
}

template <class TimeT> int DeleteProjectActivityCompetenceRequirementCommand<TimeT>::Do()
{
    if (!planned_) Plan();
    // Its children (requirements and their counterparts) do not refuse.
    static_cast<void>(children_.DoAll());
    Retire();
    return 1;
}

template <class TimeT> void DeleteProjectActivityCompetenceRequirementCommand<TimeT>::Undo()
{
    MoveBetween(activity_->RemovedRequirementsRef(), activity_->RequirementsRef(), requirement_);
    children_.UndoAll();
}

template <class TimeT> void DeleteProjectActivityCompetenceRequirementCommand<TimeT>::Redo()
{
    static_cast<void>(children_.RedoAll());
    Retire();
}

template class DeleteProjectActivityCompetenceRequirementCommand<Time>;
template class DeleteProjectActivityCompetenceRequirementCommand<TimeSpan>;
