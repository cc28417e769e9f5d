#pragma once

#include "platform/win/base/WinTypes.h"

#include <vector>

// One item of a menu resource: a command, a separator (MF_SEPARATOR) or a popup (MF_POPUP with its
// items). Flags may add MF_GRAYED and MF_CHECKED as the resource starts them.
struct MenuItemTemplate {
    UINT flags;
    UINT id;
    LPCSTR text;
    std::vector<MenuItemTemplate> items;
};

// A menu resource as a table in code.
struct MenuTemplate {
    std::vector<MenuItemTemplate> items;
};
