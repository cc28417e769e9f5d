/*
 * Deletes a plain activity in two stages: child commands, one for each bar it had at construction,
 * take the bars away, then Remove takes the activity out of its project. Do and Reapply share this
 * path and change nothing lasting if a child refuses. While done_ is set the command owns the
 * activity.
 */
#include "commands/activities/SimpleDeleteProjectActivityCommand.h"

#include "commands/activities/ProjectActivityEvents.h"
#include "commands/plan-items/DeletePlanItemCommand.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"

#include <memory>

SimpleDeleteProjectActivityCommand::SimpleDeleteProjectActivityCommand(ProjectActivity<Time>* activity)
    : Command(PlanKeyOf(activity->GetProject()->GetPlanInstance())), activity_(activity), task_(nullptr),
      wasFixed_(activity->IsPeriodRemembered())
{
    const auto& items = activity->PlanItemsRef();
    // Read now, while the bars still sit in their rows; the events need the task after the bars
    // have gone.
    if (!items.empty()) task_ = items.begin()->second->GetRow()->GetItem();
    for (const auto& entry : items)
        children_.Add(std::make_unique<DeletePlanItemCommand<Task, Resource, Time>>(entry.second, 0));
}

SimpleDeleteProjectActivityCommand::~SimpleDeleteProjectActivityCommand()
{
    // The children were built on the activity's bars, so they go before the activity does.
    children_.DeleteForward();
    if (done_) delete activity_;
}

void SimpleDeleteProjectActivityCommand::Remove()
{
    Project<Time>* project = activity_->GetProject();
    predecessor_ = project->GetActivities().Before(activity_);
    static_cast<void>(project->RemoveActivity(activity_).release());
    PublishEvent(NewPlanRemoveProjectActivityEvent(task_, activity_));
    done_ = 1;
}

int SimpleDeleteProjectActivityCommand::Do()
{
    // An explicit range kept from before stays as it is; without bars nothing is fixed.
    if (done_) return 0;
    // Fixed while the bars are still there to give the period; if a child refuses, it is dropped
    // again.
    if (!wasFixed_) activity_->RememberPeriod();
    // A bar its row no longer holds refuses the deletion, which then changes nothing.
    if (!children_.DoAll()) {
        if (!wasFixed_) activity_->ForgetPeriod();
        return 0;
    }
    Remove();
    return 1;
}

void SimpleDeleteProjectActivityCommand::Undo()
{
    if (!done_) return;
    children_.UndoAll();
    activity_->GetProject()->InsertActivityAfter(predecessor_, activity_);
    // Dropped only once the bars are back, and never when the activity had an explicit range
    // before the delete.
    if (!wasFixed_) activity_->ForgetPeriod();
    PublishEvent(NewPlanAddProjectActivityEvent(task_, activity_));
    done_ = 0;
}

void SimpleDeleteProjectActivityCommand::Redo()
{
    static_cast<void>(Reapply());
}

int SimpleDeleteProjectActivityCommand::Reapply()
{
    // Already deleted counts as success here, whereas Do answers 0 for it.
    if (done_) return 1;
    if (!wasFixed_) activity_->RememberPeriod();
    if (!children_.RedoAll()) {
        if (!wasFixed_) activity_->ForgetPeriod();
        return 0;
    }
    Remove();
    return 1;
}
