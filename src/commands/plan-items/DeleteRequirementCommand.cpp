/*
 * Takes a requirement out of its plan item's list and appends the same object again on Undo. The
 * requirement changes owner each time, tracked by done_, and the item's dirty state follows. Do
 * and Undo must alternate.
 */
#include "commands/plan-items/DeleteRequirementCommand.h"

#include "commands/plan-items/PlanSideEvents.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

template <class Row, class Other, class TimeT>
DeleteRequirementCommand<Row, Other, TimeT>::DeleteRequirementCommand(RequirementT* requirement)
    : Command(PlanKeyOf(requirement->GetPlanInstance())), requirement_(requirement),
      dirty_(*requirement->GetPlanItem())
{
}

template <class Row, class Other, class TimeT>
DeleteRequirementCommand<Row, Other, TimeT>::~DeleteRequirementCommand()
{
    // While done no list holds the requirement, so the command must delete it.
    if (done_) delete requirement_;
}

template <class Row, class Other, class TimeT> void DeleteRequirementCommand<Row, Other, TimeT>::PublishMove()
{
    // Published after the list has changed, in both directions.
    PublishEvent(new typename PlanSideEvents<Row, Other, TimeT>::Move(requirement_->GetPlanItem()));
}

template <class Row, class Other, class TimeT> int DeleteRequirementCommand<Row, Other, TimeT>::Do()
{
    // Remove hands back ownership; without release the requirement would be destroyed here, though
    // PublishMove and Undo still use it.
    static_cast<void>(requirement_->GetPlanItem()->GetRequirements().Remove(requirement_).release());
    dirty_.Mark();
    PublishMove();
    done_ = 1;
    return 1;
}

template <class Row, class Other, class TimeT> void DeleteRequirementCommand<Row, Other, TimeT>::Undo()
{
    // The requirement must still name its plan item after removal, as the list is reached through
    // it.
    requirement_->GetPlanItem()->GetRequirements().Append(requirement_);
    dirty_.Restore();
    PublishMove();
    done_ = 0;
}

template class DeleteRequirementCommand<Task, Resource, Time>;
template class DeleteRequirementCommand<Resource, Task, Time>;
template class DeleteRequirementCommand<Task, Resource, TimeSpan>;
template class DeleteRequirementCommand<Resource, Task, TimeSpan>;
