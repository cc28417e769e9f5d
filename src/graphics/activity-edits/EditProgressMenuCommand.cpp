/*
 * Connects a menu entry to the progress dialog of a plan activity.
 */
#include "graphics/activity-edits/EditProgressMenuCommand.h"

#include "core/projects/Progress.h"
#include "graphics/activity-edits/EditActivityProgress.h"

EditProgressMenuCommand::EditProgressMenuCommand(Progress<Time>* target)
    : PopupMenuCommand(3000, "Progress..."), target_(target)
{
}

void EditProgressMenuCommand::Execute()
{
    EditActivityProgress(target_);
}

EditProgressMenuCommand* NewEditProgressMenuCommand(IProgress* progress)
{
    // The cast also yields null for a null progress, so the caller must check the result before
    // using the entry.
    auto* activityProgress = dynamic_cast<Progress<Time>*>(progress);
    return activityProgress ? new EditProgressMenuCommand(activityProgress) : nullptr;
}
