/*
 * Exchanges the materials of a project activity with a list kept in the command. That list is
 * whichever one the activity does not have at the moment, so the same swap serves Do, Undo and
 * Redo, provided they alternate.
 */
#include "commands/ReplaceActivityMaterialsCommand.h"

#include "commands/PlanProjectActivityChangedEvent.h"
#include "core/EventBus.h"
#include "core/ProjectActivity.h"

ReplaceActivityMaterialsCommand::ReplaceActivityMaterialsCommand(ProjectActivity<Time>* activity,
                                                                 MaterialList materials)
    : Command(PlanKeyOf(activity->GetPlanInstance())), dirty_(*activity), activity_(activity),
      other_(std::move(materials))
{
}

int ReplaceActivityMaterialsCommand::Do()
{
    Swap();
    dirty_.Mark();
    return 1;
}

void ReplaceActivityMaterialsCommand::Undo()
{
    Swap();
    dirty_.Restore();
}

void ReplaceActivityMaterialsCommand::Redo()
{
    Do();
}

void ReplaceActivityMaterialsCommand::Swap()
{
    // Swapped before publishing, so that receivers find the new materials in the activity.
    activity_->MaterialsRef().swap(other_);
    PublishEvent(new PlanProjectActivityChangedEvent(activity_));
}
