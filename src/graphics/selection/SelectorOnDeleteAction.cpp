/*
 * Turns the Delete key into a command for the selected graphic, doing nothing when none is
 * selected or no command results.
 */
#include "graphics/selection/SelectorOnDeleteAction.h"

#include "core/framework/UndoRegistry.h"
#include "graphics/selection/DoDeleteSelected.h"
#include "graphics/selection/SelectionHandler.h"

void SelectorOnDeleteAction::Run()
{
    Graphic* selected = handler_->GetSelectedGraphic();
    if (!selected) return;
    if (Command* command = CreateDeleteSelectedCommand(selected)) DoCommand(command);
}
