#include "graphics/menus/RunDefaultPopupMenuCommand.h"

#include "graphics/Graphic.h"
#include "graphics/menus/DoRunDefaultPopupMenuCmd.h"

#include <memory>

void RunDefaultPopupMenuCommand(Graphic* graphic)
{
    if (!graphic) return;
    DoRunDefaultPopupMenuCmd visit;
    graphic->Accept(&visit);
    // Run after the visit, so the entry may change what the graphic shows.
    if (std::unique_ptr<PopupMenuCommand> command = visit.TakeCommand()) command->Execute();
}
