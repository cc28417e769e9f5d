#pragma once

#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

namespace combo_steps
{
// A person's choice of the entry with the text in a dialog's combo box: the box tells the dialog.
inline void Choose(HWND dialog, int id, const char* text)
{
    HWND box = GetDlgItem(dialog, id);
    const LRESULT index =
        SendMessage(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
    ASSERT_GE(index, 0) << text;
    SendMessage(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box));
}
} // namespace combo_steps
