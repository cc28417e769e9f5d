/*
 * Turns the keys of a dialog into focus moves and commands. HandleKey first asks the focused
 * control through WM_GETDLGCODE which keys it wants for itself, then sends Tab to NextTabItem, the
 * arrows to NextGroupItem, and Enter and Escape to the dialog as WM_COMMAND. Both searches map the
 * focused window to a dialog item with ItemOf, as the focus may sit in a window nested inside a
 * control. Nothing is stored between keys: the window tree and the styles are read afresh.
 */
#include "platform/win/dialogs/DialogNavigation.h"

#include "platform/win/base/KeyState.h"
#include "platform/win/controls/ButtonControl.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/DialogTable.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QString>

#include <algorithm>

namespace
{
bool IsControlParent(HWND window)
{
    return (static_cast<DWORD>(GetWindowLong(window, GWL_EXSTYLE)) & WS_EX_CONTROLPARENT) != 0;
}

bool Usable(HWND window)
{
    // The window's own visibility: the dialog may not be shown yet.
    return (static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)) & WS_VISIBLE) && IsWindowEnabled(window);
}

// The dialog's controls in tab order; the controls of a child marked as a control parent (a sheet
// inside the dialog, its pages) stand in its place.
void CollectItems(HWND parent, std::vector<HWND>& items)
{
    for (HWND child : WindowTable::Instance().Children(parent)) {
        if (IsControlParent(child)) {
            // A hidden or disabled control parent takes its whole subtree out of the tab order.
            // Plain controls are added unfiltered, because NextTabItem needs the position of the
            // starting control even when it is no tab stop.
            if (Usable(child)) CollectItems(child, items);
        } else {
            items.push_back(child);
        }
    }
}

// The dialog's item that holds the window: the window itself or its ancestor whose parent is the
// dialog or a control parent inside it.
HWND ItemOf(HWND dialog, HWND window)
{
    HWND own = window;
    while (own) {
        const HWND parent = GetParent(own);
        // The chain ended without meeting the dialog, so the window is not inside it.
        if (!parent) return nullptr;
        if (parent == dialog) return own;
        if (IsControlParent(parent) && DialogNavigation::DialogOf(parent) == dialog) return own;
        own = parent;
    }
    return nullptr;
}
} // namespace

// Takes the nearest registered dialog at or above the window, then climbs on while that dialog is
// both a control parent and a WS_CHILD window. A page in a sheet in a dialog thus resolves to the
// outer dialog, whose tab order includes the page's controls.
HWND DialogNavigation::DialogOf(HWND window)
{
    HWND dialog = nullptr;
    for (HWND w = window; w; w = GetParent(w))
        if (DialogTable::Instance().Find(w)) {
            dialog = w;
            break;
        }
    // A child dialog marked as a control parent belongs to the dialog around it.
    while (dialog && IsControlParent(dialog) &&
           (static_cast<DWORD>(GetWindowLong(dialog, GWL_STYLE)) & WS_CHILD)) {
        HWND outer = nullptr;
        for (HWND w = GetParent(dialog); w; w = GetParent(w))
            if (DialogTable::Instance().Find(w)) {
                outer = w;
                break;
            }
        // A child dialog with no registered dialog above it counts as the outermost one.
        if (!outer) break;
        dialog = outer;
    }
    return dialog;
}

HWND DialogNavigation::NextTabItem(HWND dialog, HWND from, bool previous)
{
    std::vector<HWND> children;
    CollectItems(dialog, children);
    const auto eligible = [](HWND child) {
        return (static_cast<DWORD>(GetWindowLong(child, GWL_STYLE)) & WS_TABSTOP) && Usable(child);
    };
    const HWND own = from ? ItemOf(dialog, from) : nullptr;
    const auto at = std::find(children.begin(), children.end(), own);
    const int count = static_cast<int>(children.size());
    // An unknown starting point begins just outside the list. Forward, -1 steps to 0, the first
    // item; backward with five items, 0 steps to (-1 % 5 + 5) % 5 = 4, the last.
    int index = at == children.end() ? (previous ? 0 : -1) : static_cast<int>(at - children.begin());
    // Taking count steps ends on the starting item itself, so a lone tab stop is returned again.
    // An empty list skips the loop and with it the division by zero.
    for (int step = 0; step < count; ++step) {
        index = ((previous ? index - 1 : index + 1) % count + count) % count;
        if (eligible(children[static_cast<size_t>(index)])) return children[static_cast<size_t>(index)];
    }
    return nullptr;
}

HWND DialogNavigation::NextGroupItem(HWND dialog, HWND from, bool previous)
{
    const HWND own = ItemOf(dialog, from);
    if (!own) return nullptr;
    const std::vector<HWND> group = ButtonControl::Group(own);
    const auto at = std::find(group.begin(), group.end(), own);
    const int count = static_cast<int>(group.size());
    int index = at == group.end() ? 0 : static_cast<int>(at - group.begin());
    // One step fewer than the group's size: the starting control is not tested again but returned
    // below when no other one is usable.
    for (int step = 1; step < count; ++step) {
        index = ((previous ? index - 1 : index + 1) % count + count) % count;
        const HWND candidate = group[static_cast<size_t>(index)];
        if ((GetWindowLong(candidate, GWL_STYLE) & WS_VISIBLE) && IsWindowEnabled(candidate))
            return candidate;
    }
    return own;
}

bool DialogNavigation::HandleKey(HWND dialog, int virtualKey, bool shift)
{
    const HWND focus = GetFocus();
    // With the focus outside this dialog the code stays 0, so no control can claim the key.
    const LRESULT code = focus && DialogOf(focus) == dialog
                             ? SendMessage(focus, WM_GETDLGCODE, static_cast<WPARAM>(virtualKey), 0)
                             : 0;
    if (virtualKey == VK_TAB) {
        if (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) return false;
        const HWND next = NextTabItem(dialog, focus, shift);
        if (!next) return true;
        SetFocus(next);
        // Moving into a control that reports a text selection selects all its text; 0 to -1 is the
        // whole range.
        if (SendMessage(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessage(next, EM_SETSEL, 0, -1);
        return true;
    }
    if (virtualKey == VK_RETURN) {
        if (code & DLGC_WANTALLKEYS) return false;
        int id = IDOK;
        // Either push button code means that the focused button itself is pressed, ahead of the
        // dialog's default.
        if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
            id = GetDlgCtrlID(focus);
        } else {
            const auto defId = static_cast<ULONG_PTR>(SendMessage(dialog, DM_GETDEFID, 0, 0));
            // The high word says whether the low word holds an ID; without the flag IDOK stays.
            if (HIWORD(defId) == DC_HASDEFID) id = LOWORD(defId);
        }
        const HWND button = GetDlgItem(dialog, id);
        // A disabled button swallows the key with a beep. A missing one does not stop the command,
        // which then carries a null control handle.
        if (button && !IsWindowEnabled(button)) {
            MessageBeep(0);
            return true;
        }
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                    reinterpret_cast<LPARAM>(button));
        return true;
    }
    if (virtualKey == VK_LEFT || virtualKey == VK_UP || virtualKey == VK_RIGHT || virtualKey == VK_DOWN) {
        if (!focus || (code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS))) return false;
        const HWND next = NextGroupItem(dialog, focus, virtualKey == VK_LEFT || virtualKey == VK_UP);
        if (!next || next == focus) return true;
        SetFocus(next);
        // An automatic radio button is checked by moving onto it.
        const LRESULT nextCode = SendMessage(next, WM_GETDLGCODE, 0, 0);
        if ((nextCode & DLGC_RADIOBUTTON) &&
            (GetWindowLong(next, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
            SendMessage(next, BM_CLICK, 0, 0);
        return true;
    }
    if (virtualKey == VK_ESCAPE) {
        // A multi-line edit takes every key but Escape, which closes its dialog.
        char name[16] = {};
        // This test has to precede the general DLGC_WANTALLKEYS check, which would leave the
        // Escape to the edit.
        GetClassName(focus, name, sizeof name);
        if ((code & DLGC_WANTALLKEYS) &&
            QString::fromLatin1(name).compare("EDIT", Qt::CaseInsensitive) == 0 &&
            (GetWindowLong(focus, GWL_STYLE) & ES_MULTILINE)) {
            // Posted, not sent, so the dialog closes only after this key has been dealt with.
            PostMessage(dialog, WM_CLOSE, 0, 0);
            return true;
        }
        // A control that wants every key (a date field's calendar) ends itself on Escape.
        if (code & DLGC_WANTALLKEYS) return false;
        const HWND button = GetDlgItem(dialog, IDCANCEL);
        // A disabled Cancel button swallows Escape silently; without such a button the command is
        // still sent.
        if (button && !IsWindowEnabled(button)) return true;
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        return true;
    }
    return false;
}
