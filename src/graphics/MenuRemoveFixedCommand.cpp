/*
 * Menu entry that takes the fixed state off an activity by handing DoCommand a SetFixedCommand
 * built from the activity alone.
 */
#include "graphics/MenuRemoveFixedCommand.h"

#include "core/UndoRegistry.h"
#include "graphics/SetFixedCommand.h"

MenuRemoveFixedCommand::MenuRemoveFixedCommand(ProjectActivity<Time>* target, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Remove fixed"), target_(target)
{
}

void MenuRemoveFixedCommand::Execute()
{
    DoCommand(new SetFixedCommand<Time>(target_));
}
