/*
 * Deletion is an ordinary notes edit: Execute hands DoCommand an EditNotesCommand rather than
 * touching the activity itself.
 */
#include "graphics/MenuDeleteNotesCommand.h"

#include "core/UndoRegistry.h"
#include "graphics/EditNotesCommand.h"

MenuDeleteNotesCommand::MenuDeleteNotesCommand(ProjectActivity<Time>* target, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Delete notes"), target_(target)
{
}

void MenuDeleteNotesCommand::Execute()
{
    DoCommand(new EditNotesCommand<Time>(target_, ""));
}
