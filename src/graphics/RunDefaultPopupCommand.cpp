/*
 * Sends a visitor to the graphic to run its default command; a null graphic is ignored.
 */
#include "graphics/RunDefaultPopupCommand.h"

#include "graphics/DoRunDefaultPopupMenuCmd.h"
#include "graphics/Graphic.h"

void RunDefaultPopupCommand(Graphic* graphic)
{
    if (!graphic) return;
    DoRunDefaultPopupMenuCmd run;
    graphic->Accept(&run);
}
