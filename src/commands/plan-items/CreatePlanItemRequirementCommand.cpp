/*
 * Moves one requirement between the command and a plan item's list. It is built once, in the
 * constructor, and Do and Undo must alternate, since each hands over what the other needs.
 */
#include "commands/plan-items/CreatePlanItemRequirementCommand.h"

#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"

template <class Task, class Resource, class TimeT>
CreatePlanItemRequirementCommand<Task, Resource, TimeT>::CreatePlanItemRequirementCommand(
    PlanItemT* item, ResourceRequirement* entry)
    : Command(PlanKeyOf(item->GetPlanInstance())), dirty_(*item), item_(item),
      owned_(std::make_unique<RequirementT>(item, item->GetPeriod(), entry, 0))
{
    // Kept apart from owned_, which is empty while done, so Undo can name what to remove.
    requirement_ = owned_.get();
}

// Defined here because deleting owned_ needs the complete Requirement type.
template <class Task, class Resource, class TimeT>
CreatePlanItemRequirementCommand<Task, Resource, TimeT>::~CreatePlanItemRequirementCommand() = default;

template <class Task, class Resource, class TimeT>
int CreatePlanItemRequirementCommand<Task, Resource, TimeT>::Do()
{
    item_->GetRequirements().Append(owned_.release());
    dirty_.Mark();
    return 1;
}

template <class Task, class Resource, class TimeT>
void CreatePlanItemRequirementCommand<Task, Resource, TimeT>::Undo()
{
    owned_ = item_->GetRequirements().Remove(requirement_);
    dirty_.Restore();
}

template class CreatePlanItemRequirementCommand<Task, Resource, Time>;
template class CreatePlanItemRequirementCommand<Task, Resource, TimeSpan>;
