/*
 * Menu entry that deletes its graphic through an undo-registry command, made only when the entry
 * is chosen.
 */
#include "graphics/DeleteGraphicMenuCommand.h"

#include "core/UndoRegistry.h"
#include "graphics/DoDeleteSelected.h"

DeleteGraphicMenuCommand::DeleteGraphicMenuCommand(Graphic* graphic)
    : PopupMenuCommand(3000, "Remove"), graphic_(graphic)
{
}

void DeleteGraphicMenuCommand::Execute()
{
    // A null command means there is nothing to delete, and the entry then does nothing.
    if (Command* command = CreateDeleteSelectedCommand(graphic_)) DoCommand(command);
}
