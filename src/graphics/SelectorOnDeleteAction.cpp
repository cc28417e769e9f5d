/*
 * Turns a delete request into a command for the selected graphic, and does nothing without either.
 */
#include "graphics/SelectorOnDeleteAction.h"

#include "core/UndoRegistry.h"
#include "graphics/DoDeleteSelected.h"
#include "graphics/SelectionHandler.h"

void SelectorOnDeleteAction::Run()
{
    Graphic* selected = handler_->GetSelectedGraphic();
    if (!selected) return;
    if (Command* command = CreateDeleteSelectedCommand(selected)) DoCommand(command);
}
