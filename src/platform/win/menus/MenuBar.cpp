/*
 * Gives a top-level window its menu bar and runs popup menus at a screen point. The bar functions
 * find the window in WindowTable and hand the work to the MenuBarHost on its widget, which SetMenu
 * creates on first use. TrackPopupMenu instead builds a temporary QMenu and blocks in exec until
 * it closes.
 */
#include "platform/win/menus/Menu.h"

#include "platform/win/menus/MenuBarHost.h"
#include "platform/win/menus/QtMenuBuilder.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowTable.h"

#include <QAction>
#include <QMenu>

BOOL SetMenu(HWND window, HMENU menu)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    if (!record || !record->widget || (record->style & WS_CHILD)) return FALSE;
    MenuBarHost* host = MenuBarHost::Of(record->widget);
    // The widget becomes the host's parent and deletes it, so the pointer needs no other owner.
    if (!host) host = new MenuBarHost(window, record->widget);
    host->SetMenu(menu);
    return TRUE;
}

HMENU GetMenu(HWND window)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    MenuBarHost* host = record ? MenuBarHost::Of(record->widget) : nullptr;
    return host ? host->Menu() : nullptr;
}

BOOL DrawMenuBar(HWND window)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    MenuBarHost* host = record ? MenuBarHost::Of(record->widget) : nullptr;
    if (!host) return FALSE;
    host->Rebuild();
    return TRUE;
}

int GetMenuBarHeight(HWND window)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    MenuBarHost* host = record ? MenuBarHost::Of(record->widget) : nullptr;
    return host ? host->Height() : 0;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*)
{
    if (!IsMenu(menu)) return FALSE;
    SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    QMenu popup;
    // With post false no action posts WM_COMMAND itself; the choice is reported once, from the
    // result of exec.
    QtMenuBuilder::Fill(&popup, menu, owner, false);
    QAction* chosen = popup.exec(QPoint(x, y));
    SendMessage(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    // A dismissed menu gives id 0, the same answer as an item whose command id is 0.
    const UINT id = chosen && chosen->data().isValid() ? chosen->data().toUInt() : 0;
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(id);
    if (id && !(flags & TPM_NONOTIFY)) PostMessage(owner, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    return id != 0;
}
