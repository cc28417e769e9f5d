#include "graphics/menus/ShowGraphicPopupMenu.h"

#include "controls/PopupMenuClient.h"
#include "graphics/Graphic.h"
#include "graphics/menus/ConfigurePopupMenu.h"

void ShowGraphicPopupMenu(Graphic* graphic, POINT client, PopupMenuRegistry& registry)
{
    if (!graphic) return;
    PopupMenuClient menu(&registry);
    int answer = 0;
    {
        ConfigurePopupMenu configure(&menu);
        answer = graphic->Accept(&configure);
    }
    // The registry takes the entries; without an answer the client frees what was added.
    if (answer) menu.ShowOwned(client);
}
