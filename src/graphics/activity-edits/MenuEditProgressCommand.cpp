/*
 * Opens the progress editor on what the activity's ProgressRef yields, so the activity must still
 * exist when the item is chosen.
 */
#include "graphics/activity-edits/MenuEditProgressCommand.h"

#include "core/projects/ProjectActivity.h"
#include "graphics/activity-edits/EditActivityProgress.h"

MenuEditProgressCommand::MenuEditProgressCommand(ProjectActivity<Time>* target, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Progress..."), target_(target)
{
}

void MenuEditProgressCommand::Execute()
{
    EditActivityProgress(&target_->ProgressRef());
}
