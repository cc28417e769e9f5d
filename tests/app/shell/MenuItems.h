/*
 * Turns a popup menu into a list of strings, so a test can compare a whole menu at once.
 */
#pragma once

#include "platform/mfc/CMenu.h"
#include "platform/win/menus/Menu.h"

#include <string>
#include <vector>

// The texts of a popup's items in order, "-" for a separator.
inline std::vector<std::string> MenuItems(CMenu* popup)
{
    std::vector<std::string> items;
    for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
        const UINT id = popup->GetMenuItemID(i);
        if (id == 0) {
            items.push_back("-");
            continue;
        }
        // Room for 63 characters and the terminator; a longer text is cut.
        char text[64] = {};
        popup->GetMenuString(static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        items.push_back(text);
    }
    return items;
}
