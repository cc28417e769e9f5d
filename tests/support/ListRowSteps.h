/*
 * Turns a row's index into mouse input: the list box gives the row's rectangle, and the click goes
 * to its middle, in the list's client coordinates.
 */
#pragma once

#include "DialogScript.h"

#include "platform/win/base/KeyState.h"
#include "platform/win/controls/ControlStyles.h"

#include <string>
#include <vector>

// What a person does with the rows of a dialog's list box.
namespace list_rows
{
inline bool Enabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id)) != 0;
}

inline POINT RowMiddle(HWND list, int row)
{
    RECT r{};
    SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

inline void ClickRow(HWND dialog, int listId, int row)
{
    HWND list = GetDlgItem(dialog, listId);
    DialogScript::ClickAt(list, RowMiddle(list, row));
}

inline void DoubleClickRow(HWND dialog, int listId, int row)
{
    HWND list = GetDlgItem(dialog, listId);
    const POINT point = RowMiddle(list, row);
    DialogScript::ClickAt(list, point);
    // Windows sends the second press of a double click as WM_LBUTTONDBLCLK in place of
    // WM_LBUTTONDOWN, so this follows one whole click and needs its own release.
    SimulateMouse(list, WM_LBUTTONDBLCLK, point);
    SimulateMouse(list, WM_LBUTTONUP, point);
}
} // namespace list_rows
