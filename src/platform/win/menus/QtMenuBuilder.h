#pragma once

#include "platform/win/base/WinTypes.h"

class QMenu;

// Turns a menu into Qt actions for the window that owns it. Each popup asks its owner with
// WM_INITMENUPOPUP and is filled again every time it opens, so it shows the menu as it is then; moving
// over an item sends WM_MENUSELECT. An action's data is its command id; with post, choosing it posts
// the command to the owner as WM_COMMAND.
class QtMenuBuilder
{
public:
    static void Fill(QMenu* target, HMENU menu, HWND owner, bool post);
    // Connects a popup of the owner's menu: index is its place in the parent menu.
    static void ConnectPopup(QMenu* target, HMENU popup, HWND owner, int index, bool post);
};
