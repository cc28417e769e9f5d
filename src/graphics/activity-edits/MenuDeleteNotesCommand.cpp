/*
 * Runs the deletion as a notes edit through DoCommand and changes nothing here; position 2 gives
 * the menu id 3002.
 */
#include "graphics/activity-edits/MenuDeleteNotesCommand.h"

#include "core/framework/UndoRegistry.h"
#include "graphics/activity-edits/EditNotesCommand.h"

MenuDeleteNotesCommand::MenuDeleteNotesCommand(ProjectActivity<Time>* target, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Delete notes"), target_(target)
{
}

void MenuDeleteNotesCommand::Execute()
{
    DoCommand(new EditNotesCommand<Time>(target_, ""));
}
