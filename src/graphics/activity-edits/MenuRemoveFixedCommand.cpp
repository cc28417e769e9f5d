/*
 * Runs the toggling SetFixedCommand without testing the state, so the item must be offered only
 * while the activity is fixed.
 */
#include "graphics/activity-edits/MenuRemoveFixedCommand.h"

#include "core/framework/UndoRegistry.h"
#include "graphics/activity-edits/SetFixedCommand.h"

MenuRemoveFixedCommand::MenuRemoveFixedCommand(ProjectActivity<Time>* target, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Remove fixed"), target_(target)
{
}

void MenuRemoveFixedCommand::Execute()
{
    DoCommand(new SetFixedCommand<Time>(target_));
}
