/*
 * Replaces an activity's material list by swapping it with the one the command holds, so Do and
 * Undo pass the two lists back and forth. Do first saves the replaced flag and the status, which
 * the swap does not cover and Undo writes back. Either way the event goes out last, when list,
 * status and dirty state agree.
 */
#include "commands/activities/ReplaceActivityMaterialsCommand.h"

#include "commands/activities/PlanProjectActivityChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/projects/ProjectActivity.h"

ReplaceActivityMaterialsCommand::ReplaceActivityMaterialsCommand(ProjectActivity<Time>* activity,
                                                                 MaterialList materials)
    : Command(PlanKeyOf(activity->GetPlanInstance())), dirty_(*activity), activity_(activity),
      other_(std::move(materials))
{
}

int ReplaceActivityMaterialsCommand::Do()
{
    oldReplaced_ = activity_->IsMaterialsReplaced();
    oldStatus_ = activity_->MaterialStatusRef();
    activity_->MaterialsRef().swap(other_);
    activity_->SetMaterialsReplaced(1);
    // The new list is the whole list: the bar shows its summary at once.
    activity_->MaterialStatusRef().Summarise(activity_->MaterialsRef());
    dirty_.Mark();
    Publish();
    return 1;
}

void ReplaceActivityMaterialsCommand::Undo()
{
    activity_->MaterialsRef().swap(other_);
    activity_->SetMaterialsReplaced(oldReplaced_);
    activity_->MaterialStatusRef() = oldStatus_;
    dirty_.Restore();
    Publish();
}

void ReplaceActivityMaterialsCommand::Redo()
{
    // After Undo, other_ holds the new list again and the activity its old flag and status, so Do
    // saves the same values once more.
    Do();
}

void ReplaceActivityMaterialsCommand::Publish()
{
    PublishEvent(new PlanProjectActivityChangedEvent(activity_));
}
