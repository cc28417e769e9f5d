#pragma once

#include "platform/win/base/WinTypes.h"

class QListWidget;

// What a list box does with the client mouse messages it gets (owner-drawn list boxes get them as
// messages): a press focuses it, captures the mouse and selects (Shift extends from the anchor and Ctrl
// toggles in an extended-selection list), moving with the button held follows the cursor, a double
// click also reports LBN_DBLCLK. With LBS_NOTIFY a changed selection reports LBN_SELCHANGE.
class ListBoxMouse
{
public:
    // False for messages that are not the list box's mouse messages.
    static bool Handle(HWND window, QListWidget* list, UINT message, WPARAM wParam, LPARAM lParam);
    static int Anchor(QListWidget* list);
    static void SetAnchor(QListWidget* list, int row);
};
