/*
 * Builds the delete command for a graphic when the entry runs, not when the menu is filled.
 */
#include "graphics/menus/DeleteGraphicMenuCommand.h"

#include "core/framework/UndoRegistry.h"
#include "graphics/selection/DoDeleteSelected.h"

DeleteGraphicMenuCommand::DeleteGraphicMenuCommand(Graphic* graphic)
    : PopupMenuCommand(3000, "Remove"), graphic_(graphic)
{
}

void DeleteGraphicMenuCommand::Execute()
{
    // A null command skips DoCommand.
    if (Command* command = CreateDeleteSelectedCommand(graphic_)) DoCommand(command);
}
