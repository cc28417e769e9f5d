/*
 * Implements the menu calls on records kept in the MenuTable, where a menu is a list of items and
 * an item may hold the handle of a popup menu. Templates registered by number are expanded into
 * such records by LoadMenu, through the same AppendMenu that programs call. Most item calls go
 * through the table's Locate, which yields an index together with the menu that owns the item,
 * since an item may sit in a submenu. Indexes and item pointers hold only until that list changes.
 */
#include "platform/win/menus/Menu.h"

#include "platform/win/menus/MenuTable.h"
#include "platform/win/windows/Resources.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace
{
constexpr UINT stateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_RADIOCHECK | MF_DEFAULT;
// The failure answer of the calls that return UINT or DWORD, equal to -1 as a signed value.
// SetMenuDefaultItem also accepts it as "no default".
constexpr UINT invalid = 0xFFFFFFFF;

std::map<int, const MenuTemplate*>& Templates()
{
    static std::map<int, const MenuTemplate*> templates;
    return templates;
}

MenuItemRecord MakeItem(UINT flags, UINT_PTR idOrPopup, LPCSTR text)
{
    MenuItemRecord item;
    // MF_BYPOSITION only says how to find an item and MF_POPUP is implied by the popup handle, so
    // neither is stored; GetMenuState adds MF_POPUP back.
    item.flags = flags & ~(MF_BYPOSITION | MF_POPUP);
    if (flags & MF_POPUP)
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
    else
        item.id = static_cast<UINT>(idOrPopup);
    if (!(flags & MF_SEPARATOR) && text) item.text = text;
    return item;
}

// Recurses once per popup level, so the depth follows the template's nesting. Each popup becomes a
// menu of its own whose handle is stored in the parent's item.
void Fill(HMENU menu, const std::vector<MenuItemTemplate>& items)
{
    for (const MenuItemTemplate& item : items) {
        if (item.flags & MF_POPUP) {
            HMENU popup = CreatePopupMenu();
            Fill(popup, item.items);
            AppendMenu(menu, item.flags, reinterpret_cast<UINT_PTR>(popup), item.text);
        } else {
            AppendMenu(menu, item.flags, item.id, item.text);
        }
    }
}

// Finds an item by position or id and returns a pointer into its owner's list. Use it before
// anything is added to or removed from that list, as either may move the items.
MenuItemRecord* Item(HMENU menu, UINT item, UINT flags)
{
    HMENU owner = nullptr;
    const int index = MenuTable::Instance().Locate(menu, item, flags, &owner);
    if (index < 0) return nullptr;
    // The index belongs to the owner, which may be a submenu, so it must not be applied to the
    // menu passed in.
    return &MenuTable::Instance().Find(owner)->items[static_cast<size_t>(index)];
}
} // namespace

// Keeps the pointer and not a copy, so the template must live as long as it can be loaded.
// Registering an id again replaces the earlier entry.
void RegisterMenuTemplate(int id, const MenuTemplate* menuTemplate)
{
    Templates()[id] = menuTemplate;
}

// Only numeric resource names are looked up; a real string gives null.
HMENU LoadMenu(HINSTANCE, LPCSTR name)
{
    if (!IS_INTRESOURCE(name)) return nullptr;
    auto it = Templates().find(static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
    return it == Templates().end() ? nullptr : LoadMenuIndirect(it->second);
}

HMENU LoadMenuIndirect(const MenuTemplate* menuTemplate)
{
    if (!menuTemplate) return nullptr;
    HMENU menu = CreateMenu();
    Fill(menu, menuTemplate->items);
    return menu;
}

HMENU CreateMenu()
{
    return MenuTable::Instance().Add();
}

HMENU CreatePopupMenu()
{
    return MenuTable::Instance().Add();
}

BOOL DestroyMenu(HMENU menu)
{
    return MenuTable::Instance().Destroy(menu);
}

BOOL IsMenu(HMENU menu)
{
    return MenuTable::Instance().Find(menu) != nullptr;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR text)
{
    MenuRecord* record = MenuTable::Instance().Find(menu);
    if (!record) return FALSE;
    record->items.push_back(MakeItem(flags, idOrPopup, text));
    return TRUE;
}

BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text)
{
    MenuRecord* record = MenuTable::Instance().Find(menu);
    if (!record) return FALSE;
    // Searching by id can change the owner to a submenu, and the new item then goes in front of
    // the one found there.
    HMENU owner = menu;
    int index = MenuTable::Instance().Locate(menu, position, flags & MF_BYPOSITION, &owner);
    // Past the end (or -1) by position appends, as on Windows.
    if (index < 0) {
        if (!(flags & MF_BYPOSITION)) return FALSE;
        owner = menu;
        index = static_cast<int>(record->items.size());
    }
    auto& items = MenuTable::Instance().Find(owner)->items;
    items.insert(items.begin() + index, MakeItem(flags, idOrPopup, text));
    return TRUE;
}

BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text)
{
    MenuItemRecord* item = Item(menu, position, flags & MF_BYPOSITION);
    if (!item) return FALSE;
    // The old popup is destroyed only when the item stops being one. With MF_POPUP it is left
    // alone, since the caller may be passing the same handle back with a new text.
    if (item->popup && !(flags & MF_POPUP)) DestroyMenu(item->popup);
    *item = MakeItem(flags, idOrPopup, text);
    return TRUE;
}

// Detaches the item but leaves its popup menu alive for reuse; DeleteMenu destroys it too.
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags)
{
    HMENU owner = nullptr;
    const int index = MenuTable::Instance().Locate(menu, position, flags & MF_BYPOSITION, &owner);
    if (index < 0) return FALSE;
    MenuRecord* record = MenuTable::Instance().Find(owner);
    record->items.erase(record->items.begin() + index);
    // The default is stored as an index and must follow the shift: with default 3, removing item 1
    // makes it 2, and removing item 3 clears it.
    if (record->defaultItem == index)
        record->defaultItem = -1;
    else if (record->defaultItem > index)
        --record->defaultItem;
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags)
{
    MenuItemRecord* item = Item(menu, position, flags & MF_BYPOSITION);
    if (!item) return FALSE;
    // Read before the removal, because erasing the item invalidates the pointer to it.
    HMENU popup = item->popup;
    if (!RemoveMenu(menu, position, flags)) return FALSE;
    if (popup) DestroyMenu(popup);
    return TRUE;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT flags)
{
    MenuItemRecord* entry = Item(menu, item, flags & MF_BYPOSITION);
    if (!entry) return invalid;
    const UINT previous = entry->flags & (MF_GRAYED | MF_DISABLED);
    // Both bits are replaced together, so flags with neither of them enable the item again.
    entry->flags = (entry->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return previous;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags)
{
    MenuItemRecord* entry = Item(menu, item, flags & MF_BYPOSITION);
    if (!entry) return invalid;
    const DWORD previous = entry->flags & MF_CHECKED;
    entry->flags = (entry->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return previous;
}

// The range includes both ends, and ids without an item are skipped. For 10 to 12 with check 11,
// item 11 gets the mark and 10 and 12 lose theirs. The result is true only if the item to check
// was found within the range.
BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags)
{
    bool found = false;
    for (UINT i = first; i <= last; ++i) {
        MenuItemRecord* entry = Item(menu, i, flags & MF_BYPOSITION);
        if (!entry) continue;
        if (i == check) {
            entry->flags |= MF_CHECKED | MF_RADIOCHECK;
            found = true;
        } else {
            entry->flags &= ~MF_CHECKED;
        }
    }
    return found;
}

BOOL SetMenuDefaultItem(HMENU menu, UINT item, UINT byPosition)
{
    MenuRecord* record = MenuTable::Instance().Find(menu);
    if (!record) return FALSE;
    if (item == invalid) {
        record->defaultItem = -1;
        return TRUE;
    }
    HMENU owner = nullptr;
    const int index = MenuTable::Instance().Locate(menu, item, byPosition ? MF_BYPOSITION : 0, &owner);
    // The default is an index into this menu's own list, so an item found by id in a submenu is
    // refused.
    if (index < 0 || owner != menu) return FALSE;
    record->defaultItem = index;
    return TRUE;
}

UINT GetMenuDefaultItem(HMENU menu, UINT byPosition, UINT)
{
    MenuRecord* record = MenuTable::Instance().Find(menu);
    if (!record || record->defaultItem < 0) return invalid;
    if (byPosition) return static_cast<UINT>(record->defaultItem);
    return record->items[static_cast<size_t>(record->defaultItem)].id;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    MenuRecord* record = MenuTable::Instance().Find(menu);
    if (!record || position < 0 || static_cast<size_t>(position) >= record->items.size()) return nullptr;
    return record->items[static_cast<size_t>(position)].popup;
}

int GetMenuItemCount(HMENU menu)
{
    MenuRecord* record = MenuTable::Instance().Find(menu);
    // An empty menu gives 0, an unknown handle -1.
    return record ? static_cast<int>(record->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    MenuRecord* record = MenuTable::Instance().Find(menu);
    if (!record || position < 0 || static_cast<size_t>(position) >= record->items.size()) return invalid;
    const MenuItemRecord& item = record->items[static_cast<size_t>(position)];
    // A popup item has no id to report, while a separator answers 0.
    if (item.popup) return invalid;
    return (item.flags & MF_SEPARATOR) ? 0 : item.id;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    HMENU owner = nullptr;
    const int index = MenuTable::Instance().Locate(menu, item, flags & MF_BYPOSITION, &owner);
    if (index < 0) return invalid;
    const MenuRecord* record = MenuTable::Instance().Find(owner);
    const MenuItemRecord& entry = record->items[static_cast<size_t>(index)];
    UINT state = entry.flags & (stateFlags | MF_SEPARATOR);
    if (record->defaultItem == index) state |= MF_DEFAULT;
    // The popup's item count goes above the low eight bits: three items add 0x300.
    if (entry.popup) state |= MF_POPUP | (static_cast<UINT>(GetMenuItemCount(entry.popup)) << 8);
    return state;
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags)
{
    MenuItemRecord* entry = Item(menu, item, flags & MF_BYPOSITION);
    if (!entry) return 0;
    // Without a buffer the full length is returned, not counting the terminator, so a caller can
    // size one.
    if (!buffer || size <= 0) return static_cast<int>(entry->text.size());
    // One byte is kept for the terminator: "Open" with size 3 copies "Op" and returns 2.
    const size_t n = std::min(entry->text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, entry->text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}
