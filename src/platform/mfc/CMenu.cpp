/*
 * Wraps menu handles in two kinds of object. Objects that load, create or attach a menu own it and
 * destroy it with themselves; the temporaries handed out by FromHandle sit in one shared map,
 * keyed by handle, and never destroy theirs. DestroyMenu tells the two apart by looking itself up
 * in that map. The remaining methods pass the held handle to the menu function of the same
 * purpose.
 */
#include "platform/mfc/CMenu.h"

#include "platform/mfc/CWnd.h"
#include "platform/win/windows/Resources.h"

#include <iterator>
#include <map>
#include <memory>

namespace
{
// A temporary only names its menu: it ends without destroying it, also when the map itself ends at exit.
struct ForgetMenu {
    void operator()(CMenu* menu) const
    {
        // Clearing the handle first makes the destructor's DestroyMenu return at once, before it
        // would look into a map that may itself be ending.
        menu->m_hMenu = nullptr;
        delete menu;
    }
};

std::map<HMENU, std::unique_ptr<CMenu, ForgetMenu>>& Temporaries()
{
    static std::map<HMENU, std::unique_ptr<CMenu, ForgetMenu>> map;
    return map;
}
} // namespace

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    auto& temporaries = Temporaries();
    // Each call first drops the entries whose menus are gone. A pointer from an earlier call
    // therefore dangles after its menu is destroyed and FromHandle runs again.
    for (auto it = temporaries.begin(); it != temporaries.end();) {
        if (::IsMenu(it->first)) {
            ++it;
        } else {
            it->second->m_hMenu = nullptr;
            it = temporaries.erase(it);
        }
    }
    if (!::IsMenu(menu)) return nullptr;
    // The lookup adds an empty entry for a new handle, filled just below; a known handle gives the
    // same object again.
    auto& entry = temporaries[menu];
    if (!entry) {
        entry.reset(new CMenu);
        entry->m_hMenu = menu;
    }
    return entry.get();
}

// Takes over the menu, but only into an empty object. The null test also turns a failed load or
// creation into FALSE.
BOOL CMenu::Attach(HMENU menu)
{
    if (m_hMenu || !menu) return FALSE;
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::LoadMenu(UINT id)
{
    return Attach(::LoadMenu(GetModuleHandle(nullptr), MAKEINTRESOURCE(static_cast<int>(id))));
}

BOOL CMenu::CreateMenu()
{
    return Attach(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu()
{
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu) return FALSE;
    // A temporary only names the menu.
    auto it = Temporaries().find(m_hMenu);
    // The comparison is by object, not by handle: an owner whose menu also has a temporary still
    // gets past this test and destroys the menu.
    if (it != Temporaries().end() && it->second.get() == this) return FALSE;
    return ::DestroyMenu(Detach());
}

// With MF_POPUP, idOrPopup is a popup's handle, and the popup is then destroyed with this menu. A
// CMenu that owns the popup should Detach it.
BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCSTR text)
{
    return ::AppendMenu(m_hMenu, flags, idOrPopup, text);
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text)
{
    return ::InsertMenu(m_hMenu, position, flags, idOrPopup, text);
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text)
{
    return ::ModifyMenu(m_hMenu, position, flags, idOrPopup, text);
}

// Only takes the item out: a popup behind it stays alive, whereas DeleteMenu destroys it too.
BOOL CMenu::RemoveMenu(UINT position, UINT flags)
{
    return ::RemoveMenu(m_hMenu, position, flags);
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags)
{
    return ::DeleteMenu(m_hMenu, position, flags);
}

UINT CMenu::EnableMenuItem(UINT item, UINT flags)
{
    return ::EnableMenuItem(m_hMenu, item, flags);
}

UINT CMenu::CheckMenuItem(UINT item, UINT flags)
{
    return static_cast<UINT>(::CheckMenuItem(m_hMenu, item, flags));
}

BOOL CMenu::CheckMenuRadioItem(UINT first, UINT last, UINT check, UINT flags)
{
    return ::CheckMenuRadioItem(m_hMenu, first, last, check, flags);
}

BOOL CMenu::SetDefaultItem(UINT item, BOOL byPosition)
{
    return ::SetMenuDefaultItem(m_hMenu, item, byPosition);
}

UINT CMenu::GetDefaultItem(UINT flags, BOOL byPosition) const
{
    return ::GetMenuDefaultItem(m_hMenu, byPosition, flags);
}

CMenu* CMenu::GetSubMenu(int position) const
{
    return FromHandle(::GetSubMenu(m_hMenu, position));
}

int CMenu::GetMenuItemCount() const
{
    return ::GetMenuItemCount(m_hMenu);
}

UINT CMenu::GetMenuItemID(int position) const
{
    return ::GetMenuItemID(m_hMenu, position);
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    return ::GetMenuState(m_hMenu, item, flags);
}

int CMenu::GetMenuString(UINT item, LPSTR buffer, int size, UINT flags) const
{
    return ::GetMenuString(m_hMenu, item, buffer, size, flags);
}

std::string CMenu::GetMenuString(UINT item, UINT flags) const
{
    // The first call only measures. For "Open" it gives 4, so 5 characters are reserved, one for
    // the closing null.
    std::string text(static_cast<size_t>(::GetMenuString(m_hMenu, item, nullptr, 0, flags)) + 1, '\0');
    // Shrinks to the length really copied, which drops the null; an item without text ends as an
    // empty string.
    text.resize(static_cast<size_t>(
        ::GetMenuString(m_hMenu, item, text.data(), static_cast<int>(text.size()), flags)));
    return text;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const RECT* rect) const
{
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner ? owner->GetSafeHwnd() : nullptr, rect);
}
