#pragma once

#include "platform/win/base/WinTypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// One item of a menu: its flags, its command id (or popup), its text.
struct MenuItemRecord {
    UINT flags = 0;
    UINT id = 0;
    HMENU popup = nullptr;
    std::string text;
};

struct MenuRecord {
    std::vector<MenuItemRecord> items;
    int defaultItem = -1;
};

// The menus of the process by handle; a stale handle is found by no lookup.
class MenuTable
{
public:
    static MenuTable& Instance();
    HMENU Add();
    MenuRecord* Find(HMENU menu) const;
    // Destroys the menu and the popups it holds.
    bool Destroy(HMENU menu);
    // The index of the item named by position or by command (searched through the popups); the menu that
    // holds it comes back in owner.
    int Locate(HMENU menu, UINT item, UINT flags, HMENU* owner) const;

private:
    MenuTable() = default;
    std::map<std::uintptr_t, std::unique_ptr<MenuRecord>> menus_;
    std::uintptr_t next_ = 0x20000;
};
