/*
 * Owns the menus of the process and resolves their handles. A handle is a running number cast to a
 * pointer, not an address, and numbers are not handed out again, so a stale handle simply misses
 * in the map. Items refer to popups by handle, and Destroy and Locate follow these links
 * recursively.
 */
#include "platform/win/menus/MenuTable.h"

#include "platform/win/menus/Menu.h"

MenuTable& MenuTable::Instance()
{
    static MenuTable table;
    return table;
}

HMENU MenuTable::Add()
{
    const std::uintptr_t key = next_++;
    menus_[key] = std::make_unique<MenuRecord>();
    return reinterpret_cast<HMENU>(key);
}

MenuRecord* MenuTable::Find(HMENU menu) const
{
    auto it = menus_.find(reinterpret_cast<std::uintptr_t>(menu));
    return it == menus_.end() ? nullptr : it->second.get();
}

bool MenuTable::Destroy(HMENU menu)
{
    auto it = menus_.find(reinterpret_cast<std::uintptr_t>(menu));
    if (it == menus_.end()) return false;
    // The record leaves the map before its popups are destroyed, so a menu linked back to itself
    // is not found again and the recursion ends.
    std::unique_ptr<MenuRecord> record = std::move(it->second);
    menus_.erase(it);
    for (const MenuItemRecord& item : record->items)
        if (item.popup) Destroy(item.popup);
    return true;
}

int MenuTable::Locate(HMENU menu, UINT item, UINT flags, HMENU* owner) const
{
    const MenuRecord* record = Find(menu);
    if (!record) return -1;
    if (flags & MF_BYPOSITION) {
        if (item >= record->items.size()) return -1;
        *owner = menu;
        return static_cast<int>(item);
    }
    // This menu's own commands come before those of its popups, so with duplicate ids the outer
    // one wins.
    for (size_t i = 0; i < record->items.size(); ++i) {
        const MenuItemRecord& entry = record->items[i];
        if (!entry.popup && !(entry.flags & MF_SEPARATOR) && entry.id == item) {
            *owner = menu;
            return static_cast<int>(i);
        }
    }
    for (const MenuItemRecord& entry : record->items) {
        if (!entry.popup) continue;
        const int found = Locate(entry.popup, item, flags, owner);
        if (found >= 0) return found;
    }
    return -1;
}
