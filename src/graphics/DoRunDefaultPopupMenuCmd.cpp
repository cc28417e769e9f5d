#include "graphics/DoRunDefaultPopupMenuCmd.h"

#include "controls/PopupMenuCommand.h"

#include <memory>

int DoRunDefaultPopupMenuCmd::Run(PopupMenuCommand* command)
{
    const std::unique_ptr<PopupMenuCommand> entry(command);
    if (!entry) return 0;
    entry->Execute();
    return 1;
}
