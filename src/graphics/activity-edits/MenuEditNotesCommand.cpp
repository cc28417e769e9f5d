/*
 * Passes the choice on to EditActivityNotes and changes nothing itself; position 1 gives the menu
 * id 3001.
 */
#include "graphics/activity-edits/MenuEditNotesCommand.h"

#include "graphics/activity-edits/EditActivityNotes.h"

MenuEditNotesCommand::MenuEditNotesCommand(ProjectActivity<Time>* target, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Edit..."), target_(target)
{
}

void MenuEditNotesCommand::Execute()
{
    EditActivityNotes(target_);
}
