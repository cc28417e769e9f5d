/*
 * Popup menu entry that, when executed, opens the progress editing of its stored target.
 */
#include "graphics/EditProgressMenuCommand.h"

#include "graphics/EditActivityProgress.h"

EditProgressMenuCommand::EditProgressMenuCommand(Progress<Time>* target)
    : PopupMenuCommand(3000, "Progress..."), target_(target)
{
}

void EditProgressMenuCommand::Execute()
{
    EditActivityProgress(target_);
}
