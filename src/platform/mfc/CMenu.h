/*
 * Gives menus an object interface in which ownership depends on how the object came about. Callers
 * may keep and destroy what they made themselves, but should treat a pointer from FromHandle or
 * GetSubMenu as borrowed.
 */
#pragma once

#include "platform/mfc/CObject.h"
#include "platform/win/base/WinTypes.h"
#include "platform/win/menus/Menu.h"

#include <string>

class CWnd;

// A menu object over one menu handle. An object that created or loaded its menu destroys it; FromHandle
// gives a temporary one that only names a menu (kept while the menu lives).
class CMenu : public CObject
{
public:
    CMenu() = default;
    // Two copies would both destroy the one menu.
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    ~CMenu() override;

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }
    // Null when the handle is not a live menu. The caller must not delete the result.
    static CMenu* FromHandle(HMENU menu);

    BOOL Attach(HMENU menu);
    // Hands the menu to the caller, who must then destroy it or give it to another menu.
    HMENU Detach();
    BOOL LoadMenu(UINT id);
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL DestroyMenu();

    BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, LPCSTR text = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCSTR text = nullptr);
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCSTR text = nullptr);
    BOOL RemoveMenu(UINT position, UINT flags);
    BOOL DeleteMenu(UINT position, UINT flags);
    UINT EnableMenuItem(UINT item, UINT flags);
    UINT CheckMenuItem(UINT item, UINT flags);
    BOOL CheckMenuRadioItem(UINT first, UINT last, UINT check, UINT flags);
    BOOL SetDefaultItem(UINT item, BOOL byPosition = FALSE);
    UINT GetDefaultItem(UINT flags, BOOL byPosition = FALSE) const;
    // Goes through FromHandle, so an item without a popup gives null.
    CMenu* GetSubMenu(int position) const;
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const;
    UINT GetMenuState(UINT item, UINT flags) const;
    int GetMenuString(UINT item, LPSTR buffer, int size, UINT flags) const;
    // Sizes its own text, where the overload above cuts it to the caller's buffer.
    std::string GetMenuString(UINT item, UINT flags) const;
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* rect = nullptr) const;
};
