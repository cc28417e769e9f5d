/*
 * Menu entry that leaves the whole notes edit to EditActivityNotes, which other callers can share.
 */
#include "graphics/MenuEditNotesCommand.h"

#include "graphics/EditActivityNotes.h"

MenuEditNotesCommand::MenuEditNotesCommand(ProjectActivity<Time>* target, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Edit..."), target_(target)
{
}

void MenuEditNotesCommand::Execute()
{
    EditActivityNotes(target_);
}
